/*
 * Writes the first material slot, adding it when there is none.
 */
#include "engine/render/Renderer.h"

namespace eng {

void Renderer::SetMaterial(MaterialPtr material) {
  if (materials_.empty())
    materials_.push_back(std::move(material));
  else
    materials_.front() = std::move(material);
}

}  // namespace eng
