#pragma once
// Layout placeholders: layout groups and content-size fitters hold their settings and count the
// rebuilds asked of them; they move nothing. Enabling one asks for a rebuild, as does
// LayoutRebuilder on its object.
#include "engine/scene/Component.h"

namespace eng {

class RectTransform;

class LayoutElementBase : public Component {
 public:
  int rebuildRequests() const { return rebuild_requests_; }
  void RequestRebuild() { ++rebuild_requests_; }
  void OnEnable() override { RequestRebuild(); }

 private:
  int rebuild_requests_ = 0;
};

enum class LayoutKind { Horizontal, Vertical, Grid };

class LayoutGroup : public LayoutElementBase {
  ENG_COMPONENT(LayoutGroup)

 public:
  LayoutGroup() = default;
  explicit LayoutGroup(LayoutKind kind) : kind_(kind) {}
  LayoutKind kind() const { return kind_; }
  void SetKind(LayoutKind k) { kind_ = k; }
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }

 private:
  LayoutKind kind_ = LayoutKind::Vertical;
  float spacing_ = 0;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public LayoutElementBase {
  ENG_COMPONENT(ContentSizeFitter)

 public:
  FitMode horizontalFit() const { return horizontal_; }
  void SetHorizontalFit(FitMode m) { horizontal_ = m; }
  FitMode verticalFit() const { return vertical_; }
  void SetVerticalFit(FitMode m) { vertical_ = m; }

 private:
  FitMode horizontal_ = FitMode::Unconstrained;
  FitMode vertical_ = FitMode::Unconstrained;
};

struct LayoutRebuilder {
  // Counts a rebuild on every enabled layout component of the rect's object.
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
  static void MarkLayoutForRebuild(RectTransform& rect) { ForceRebuildLayoutImmediate(rect); }
};

}  // namespace eng
