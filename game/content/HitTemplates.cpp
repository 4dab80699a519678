// The templates of the hits, one of each hit class, under "Hits/"; the set-up scene's template loader
// registers them in the hit pool under their object names.
#include <memory>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/combat/JHit2D.h"
#include "game/combat/JHit2DMotions.h"
#include "game/combat/JHit2DSideLaunch.h"
#include "game/combat/JHit2DTrackers.h"
#include "game/combat/JHit3D.h"
#include "game/combat/JHit_Target.h"
#include "game/content/Content.h"
#include "game/data/core/ResourceNames.h"

namespace game::content {

namespace {

// T is the hit class that the built object carries. The builder runs after this call has returned,
// so it captures the name and radius by value. The body has no gravity, so a hit does not drop,
// and the trigger collider reports overlaps without pushing anything. T goes on last, when the
// body and the collider are already there for it to find.
template <class T>
void Hit2D(eng::World& world, const std::string& name, float radius) {
  world.RegisterTemplate(std::string(kHitFolder) + name, [name, radius](eng::SceneObject& root) {
    root.SetName(name);
    root.AddComponent<eng::Rigidbody2D>().SetGravityScale(0);
    auto& collider = root.AddComponent<eng::CircleCollider2D>();
    collider.SetRadius(radius);
    collider.SetIsTrigger(true);
    root.AddComponent<T>();
  });
}

// A shot that flies is drawn as a bright slug along its path; area hits show nothing of their own.
template <class T>
void Hit3D(eng::World& world, const std::string& name, float radius, bool shot = false) {
  world.RegisterTemplate(std::string(kHitFolder) + name, [name, radius, shot](eng::SceneObject& root) {
    root.SetName(name);
    root.AddComponent<eng::Rigidbody>();
    auto& collider = root.AddComponent<eng::SphereCollider>();
    collider.SetRadius(radius);
    collider.SetIsTrigger(true);
    root.AddComponent<T>();
    if (shot) {
      auto& slug = root.AddComponent<eng::Renderer>();
      // Made inside the builder, so each built shot has a material of its own and recolouring one
      // leaves the others alone.
      slug.SetMaterial(std::make_shared<eng::Material>("Shot", eng::Color(1, 0.9f, 0.35f, 1)));
      // Longest along z, at 0.7 against 0.22 across, so the slug points along the object's forward
      // axis.
      slug.SetModelBox(eng::ModelBox{{0, 0, 0}, {0.22f, 0.22f, 0.7f}});
    }
  });
}

}  // namespace

// The two area hits have radii of 2 and 1; those that move get 0.2 or 0.3. Each name is used both
// for the template's path and for the object, so the two must stay equal for the pool to find a
// hit.
void RegisterHitTemplates(eng::World& world) {
  Hit3D<JHit3D>(world, std::string(ResourceNames::JHit_3D), 2);
  Hit3D<JHit3D_Velocity>(world, "JHit3D_Velocity", 0.2f, true);
  Hit3D<JHit_Target>(world, "JHit_Target", 0.3f, true);
  Hit2D<JHit2D>(world, "JHit2D", 1);
  Hit2D<JHit2D_Velocity>(world, "JHit2D_Velocity", 0.2f);
  Hit2D<JHit2D_Velocity_Steady>(world, "JHit2D_Velocity_Steady", 0.2f);
  // Built by hand because Hit2D would add a rigid body, which this hit goes without, and has no
  // way to set the duration.
  world.RegisterTemplate(std::string(kHitFolder) + "JHit2D_Drag", [](eng::SceneObject& root) {
    root.SetName("JHit2D_Drag");
    auto& collider = root.AddComponent<eng::CircleCollider2D>();
    collider.SetRadius(0.5f);
    collider.SetIsTrigger(true);
    root.AddComponent<JHit2D_Drag>().Duration = 1;
  });
  Hit2D<JHit2D_Accel_Tracker>(world, "JHit2D_Accel_Tracker", 0.2f);
  Hit2D<JHit2D_Accel_ChainTracker>(world, "JHit2D_Accel_ChainTracker", 0.2f);
  Hit2D<JHit2D_Velocity_ChainTracker>(world, "JHit2D_Velocity_ChainTracker", 0.2f);
  Hit2D<JHit2D_Accel_SideLaunch>(world, "JHit2D_Accel_SideLaunch", 0.2f);
}

}  // namespace game::content
