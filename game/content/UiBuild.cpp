/*
 * Creates the basic pieces of the code-built screens: each child helper makes an object in its
 * parent's world, sets its rectangle, adds the components and returns the part a caller goes on to
 * configure. Labels, pictures, buttons and input fields all go through the same centred box, so
 * their positions count from the parent's centre. Siblings made later are drawn on top, which
 * makes the order of calls part of a layout.
 */
#include "game/content/UiBuild.h"

#include <algorithm>

#include "game/tutorial/TutorialContents.h"

namespace game::content {

eng::SceneObject& Panel(eng::SceneObject& parent, const std::string& name) {
  eng::SceneObject& o = parent.world().CreateObject(name, &parent);
  auto& rt = eng::RectTransform::Of(o);
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetOffsetMin({0, 0});
  rt.SetOffsetMax({0, 0});
  return o;
}

eng::SceneObject& Box(eng::SceneObject& parent, const std::string& name, eng::Vector2 size, eng::Vector2 position) {
  eng::SceneObject& o = parent.world().CreateObject(name, &parent);
  auto& rt = eng::RectTransform::Of(o);
  // With both anchors on one point the size delta is the size itself, and the box does not stretch
  // with its parent.
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return o;
}

eng::StyledText& Label(eng::SceneObject& parent, const std::string& name, const std::string& text, eng::Vector2 size,
                       eng::Vector2 position) {
  auto& t = Box(parent, name, size, position).AddComponent<eng::StyledText>();
  t.SetText(text);
  // Drawn at the largest size up to the default whose lines fit the rect, so a long text shrinks
  // instead of being cut.
  t.SetAutoSize(true);
  t.SetMaxFontSize(t.fontSize());
  // Shrinking stops here, so a text too long even at this size still does not fit its rect.
  t.SetMinFontSize(kMinFontSize);
  t.SetRaycastTarget(false);
  return t;
}

eng::Image& Picture(eng::SceneObject& parent, const std::string& name, eng::Vector2 size, eng::Vector2 position) {
  return Box(parent, name, size, position).AddComponent<eng::Image>();
}

// Each call makes a new sprite, so two icons of the same name are equal by name but not by
// pointer.
eng::SpritePtr Icon(const std::string& name) {
  return std::make_shared<const eng::Sprite>(eng::Sprite{name, "", {64, 64}});
}

// The cover keeps its raycast setting, unlike decorative pictures, because it has to catch the
// press itself.
TutorialContents& TutorialLock(eng::SceneObject& parent, int32_t questId, eng::Vector2 size, eng::Vector2 position) {
  eng::Image& cover = Picture(parent, "TutorialLock", size, position);
  cover.SetColor({0, 0, 0, 0.6f});
  auto& lock = cover.gameObject().AddComponent<TutorialContents>();
  lock.TutorialCode = questId;
  return lock;
}

eng::Button& MakeButton(eng::SceneObject& parent, const std::string& name, const std::string& label, eng::Vector2 size,
                        eng::Vector2 position) {
  // A finger needs room: never smaller than the tap minimum on either axis.
  size = {std::max(size.x, kMinTapTarget), std::max(size.y, kMinTapTarget)};
  // The size may be larger than requested: {160, 50} becomes {160, 88}. The centre stays put, so
  // the button grows both up and down, and neighbours need room for that.
  eng::SceneObject& o = Box(parent, name, size, position);
  auto& img = o.AddComponent<eng::Image>();
  auto& b = o.AddComponent<eng::Button>();
  b.SetTargetGraphic(&img);
  if (!label.empty()) Label(o, "Text", label, size);
  return b;
}

eng::InputField& Input(eng::SceneObject& parent, const std::string& name, eng::Vector2 size, eng::Vector2 position) {
  eng::SceneObject& o = Box(parent, name, size, position);
  o.AddComponent<eng::Image>();
  // Labels take no taps, so the image on the field's own object is what receives them.
  auto& text = Label(o, "Text", "", size);
  auto& field = o.AddComponent<eng::InputField>();
  field.SetTextComponent(&text);
  return field;
}

eng::Canvas& MakeCanvas(eng::SceneObject& root, int sort_order) {
  eng::RectTransform::Of(root);
  auto& canvas = root.AddComponent<eng::Canvas>();
  canvas.SetSortingOrder(sort_order);
  // Laid out at the reference size and scaled to the screen, so a smaller phone shows the same screen.
  auto& scaler = root.AddComponent<eng::CanvasScaler>();
  // Every position in the builders is in these units. A 540 by 960 screen shows the same layout at
  // half scale.
  scaler.SetReferenceResolution({1080, 1920});
  scaler.SetUiScaleMode(eng::CanvasScaleMode::ScaleWithScreenSize);
  return canvas;
}

}  // namespace game::content
