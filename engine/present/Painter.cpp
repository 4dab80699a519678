#include "engine/present/Painter.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/present/Placeholders.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

constexpr double kPiD = 3.14159265358979323846;

// Screen points (pixels, origin bottom-left) of world points.
using ToScreen = std::function<Vector2(Vector3)>;

Color HsvToRgb(float h, float s, float v) {
  const float c = v * s;
  const float hp = std::fmod(h, 360.0f) / 60.0f;
  const float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
  float r = 0, g = 0, b = 0;
  if (hp < 1) r = c, g = x;
  else if (hp < 2) r = x, g = c;
  else if (hp < 3) g = c, b = x;
  else if (hp < 4) g = x, b = c;
  else if (hp < 5) r = x, b = c;
  else r = c, b = x;
  const float m = v - c;
  return {r + m, g + m, b + m, 1};
}

void SetSource(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

bool IsWhite(Color c) { return c.r >= 1 && c.g >= 1 && c.b >= 1; }

// A rect of w × h local units whose corners (bottom-left, top-left, top-right, bottom-right) lie at
// the screen points: local x runs right from the top-left corner, y down.
struct Quad {
  std::array<Vector2, 4> screen;
  double w = 0, h = 0;
};

// Sets the matrix that maps the quad's local units onto the picture; false when degenerate.
bool ApplyQuad(cairo_t* cr, const Quad& q, double scale, double screen_height) {
  if (!(q.w > 0) || !(q.h > 0)) return false;
  const Vector2 tl = q.screen[1], tr = q.screen[2], bl = q.screen[0];
  const double ux = (tr.x - tl.x) / q.w, uy = (tr.y - tl.y) / q.w;  // screen per local x
  const double vx = (bl.x - tl.x) / q.h, vy = (bl.y - tl.y) / q.h;  // screen per local y
  cairo_matrix_t m;
  cairo_matrix_init(&m, scale * ux, -scale * uy, scale * vx, -scale * vy, scale * tl.x, scale * (screen_height - tl.y));
  const double det = m.xx * m.yy - m.xy * m.yx;
  if (!std::isfinite(det) || std::fabs(det) < 1e-12) return false;
  cairo_set_matrix(cr, &m);
  return true;
}

// The rect transform's quad, its corners mapped to the screen.
Quad RectQuad(const RectTransform& rt, const ToScreen& to_screen) {
  const auto corners = rt.GetWorldCorners();
  Quad q;
  for (int i = 0; i < 4; ++i) q.screen[i] = to_screen(corners[i]);
  q.w = rt.width();
  q.h = rt.height();
  return q;
}

struct LayoutKey {
  std::string text;
  std::vector<TextRun> runs;
  int size = 0, min = 0, max = 0;
  bool autoSize = false;
  int width = 0, height = 0;  // Pango units
  int horizontal = 0;
  friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
};

struct LayoutEntry {
  LayoutKey key;
  PangoLayout* layout = nullptr;
  int64_t used = 0;
};

// What the painter draws a component as, found once for each concrete type (by its type_info), so a
// frame's walk asks no dynamic_cast of each component.
enum class DrawnAs : uint8_t { Nothing, Text, StyledText, Image, Renderer, SpriteRenderer, Trail, Canvas };

class DrawnAsCache {
 public:
  DrawnAs Of(const Component& c) {
    const std::type_info* type = &typeid(c);
    if (type == last_type_) return last_kind_;
    auto [it, made] = kinds_.try_emplace(type, DrawnAs::Nothing);
    if (made) it->second = Classify(c);
    last_type_ = type;
    last_kind_ = it->second;
    return it->second;
  }

 private:
  static DrawnAs Classify(const Component& c) {
    if (dynamic_cast<const StyledText*>(&c)) return DrawnAs::StyledText;
    if (dynamic_cast<const TextBase*>(&c)) return DrawnAs::Text;
    if (dynamic_cast<const Image*>(&c)) return DrawnAs::Image;
    if (dynamic_cast<const TrailRenderer*>(&c)) return DrawnAs::Trail;
    if (dynamic_cast<const SpriteRenderer*>(&c)) return DrawnAs::SpriteRenderer;
    if (dynamic_cast<const Renderer*>(&c)) return DrawnAs::Renderer;
    if (dynamic_cast<const Canvas*>(&c)) return DrawnAs::Canvas;
    return DrawnAs::Nothing;
  }
  std::unordered_map<const std::type_info*, DrawnAs> kinds_;
  // Objects of one kind follow each other in a walk: the last answer is asked again most.
  const std::type_info* last_type_ = nullptr;
  DrawnAs last_kind_ = DrawnAs::Nothing;
};

bool IsText(DrawnAs kind) { return kind == DrawnAs::Text || kind == DrawnAs::StyledText; }

}  // namespace

struct Painter::Impl {
  PainterOptions options;
  PangoFontMap* fontMap = nullptr;
  PangoContext* context = nullptr;
  std::unordered_map<uint64_t, LayoutEntry> layouts;  // by component serial
  std::unordered_map<std::string, PangoLayout*> labels;  // placeholder names
  std::unordered_map<uint64_t, ButtonFamily> families;   // by image serial
  std::unordered_map<std::string, cairo_surface_t*> images;  // by owner/name; null: no file
  int64_t frame = 0;
  int64_t layoutsMade = 0;
  bool faceChecked = false;
  DrawnAsCache drawnAs;

  // The frame being drawn.
  cairo_t* cr = nullptr;
  double scale = 1;
  double screenHeight = 0;
  double screenWidth = 0;
  double pictureWidth = 0, pictureHeight = 0;
  World* world = nullptr;
  cairo_surface_t* pictureSurface = nullptr;  // the picture being drawn

  explicit Impl(PainterOptions o) : options(std::move(o)) {
    fontMap = pango_cairo_font_map_new();
    context = pango_font_map_create_context(fontMap);
    // Layouts independent of the drawing matrix, so one layout serves every scale.
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, fo);
    cairo_font_options_destroy(fo);
  }
  ~Impl() {
    if (layer) cairo_surface_destroy(layer);
    for (auto& [k, e] : layouts) g_object_unref(e.layout);
    for (auto& [k, l] : labels) g_object_unref(l);
    for (auto& [k, s] : images)
      if (s) cairo_surface_destroy(s);
    g_object_unref(context);
    g_object_unref(fontMap);
  }

  void CheckFace() {
    if (faceChecked) return;
    faceChecked = true;
    const std::string family = Painter::ResolvedFamily(kFace);
    if (family != kFace)
      Log::Error("painter: the font face " + std::string(kFace) + " is missing (install fonts-nanum); texts use " +
                 family);
  }

  // --- Sprites ---

  cairo_surface_t* LoadImage(const Sprite& sprite) {
    if (options.images.empty() || sprite.name.empty()) return nullptr;
    const std::string key = sprite.owner + "/" + sprite.name;
    if (auto it = images.find(key); it != images.end()) return it->second;
    cairo_surface_t* found = nullptr;
    std::vector<std::filesystem::path> tries;
    if (!sprite.owner.empty()) tries.push_back(options.images / sprite.owner / (sprite.name + ".png"));
    tries.push_back(options.images / (sprite.name + ".png"));
    for (const auto& file : tries) {
      std::error_code ec;
      if (!std::filesystem::is_regular_file(file, ec)) continue;
      cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
      if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        found = s;
        break;
      }
      Log::Error("painter: cannot read the sprite picture " + file.string() + ": " +
                 cairo_status_to_string(cairo_surface_status(s)));
      cairo_surface_destroy(s);
    }
    images[key] = found;
    return found;
  }

  PangoLayout* Label(const std::string& name) {
    if (auto it = labels.find(name); it != labels.end()) return it->second;
    PangoLayout* l = pango_layout_new(context);
    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, std::string(kFace).c_str());
    pango_font_description_set_absolute_size(fd, 10 * PANGO_SCALE);
    pango_layout_set_font_description(l, fd);
    pango_font_description_free(fd);
    pango_layout_set_text(l, name.c_str(), static_cast<int>(name.size()));
    labels[name] = l;
    return l;
  }

  // The sprite (its picture, else a placeholder tile) in the local box (x, y, w, h), tinted.
  void DrawSprite(const Sprite& sprite, double x, double y, double w, double h, Color tint, float alpha) {
    if (!(w > 0) || !(h > 0)) return;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    if (cairo_surface_t* img = LoadImage(sprite)) {
      const int iw = cairo_image_surface_get_width(img), ih = cairo_image_surface_get_height(img);
      auto paint_image = [&](double with_alpha = 1) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, w / iw, h / ih);
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_paint_with_alpha(cr, with_alpha);
        cairo_restore(cr);
      };
      const float a = tint.a * alpha;
      if (IsWhite(tint)) {
        paint_image(a);
      } else {
        cairo_push_group(cr);
        paint_image();
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        cairo_set_source_rgb(cr, tint.r, tint.g, tint.b);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        paint_image();
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, a);
      }
    } else {
      const Color base = Painter::PlaceholderColor(sprite.name) * tint;
      const float a = tint.a * alpha;
      SetSource(cr, base.WithAlpha(a));
      cairo_paint(cr);
      // A darker border, about a pixel of the picture wide at least.
      double ux = 1, uy = 1;
      cairo_device_to_user_distance(cr, &ux, &uy);
      const double bw = std::max({std::fabs(ux), std::fabs(uy), std::min(w, h) * 0.06});
      cairo_rectangle(cr, x + bw / 2, y + bw / 2, w - bw, h - bw);
      cairo_set_line_width(cr, bw);
      SetSource(cr, Color(base.r * 0.55f, base.g * 0.55f, base.b * 0.55f, a));
      cairo_stroke(cr);
      // The name, when the tile is 24 picture pixels high or more.
      double hx = 0, hy = h;
      cairo_user_to_device_distance(cr, &hx, &hy);
      if (std::hypot(hx, hy) >= 24 && !sprite.name.empty()) {
        PangoLayout* l = Label(sprite.name);
        double dx = 1, dy = 1;
        cairo_device_to_user_distance(cr, &dx, &dy);
        cairo_save(cr);
        cairo_translate(cr, x + bw + std::fabs(dx), y + bw + std::fabs(dy));
        // 10 picture pixels whatever the local units.
        cairo_scale(cr, std::fabs(dx), std::fabs(dy));
        SetSource(cr, Color(base.r * 0.3f, base.g * 0.3f, base.b * 0.3f, a));
        pango_cairo_show_layout(cr, l);
        cairo_restore(cr);
      }
    }
    cairo_restore(cr);
  }

  // --- UI graphics ---

  void DrawImage(const Image& image, const Quad& q, float group_alpha) {
    cairo_save(cr);
    if (!ApplyQuad(cr, q, scale, screenHeight)) {
      cairo_restore(cr);
      return;
    }
    const Color color = image.color();
    double x = 0, y = 0, w = q.w, h = q.h;
    const Sprite* sprite = image.sprite().get();
    if (sprite && image.preserveAspect() && sprite->size.x > 0 && sprite->size.y > 0) {
      const double fit = std::min(w / sprite->size.x, h / sprite->size.y);
      const double fw = sprite->size.x * fit, fh = sprite->size.y * fit;
      x = (w - fw) / 2;
      y = (h - fh) / 2;
      w = fw;
      h = fh;
    }
    const bool has_picture = sprite && LoadImage(*sprite);
    PlaceholderRole role = has_picture ? PlaceholderRole::Icon : Placeholders::RoleOf(image);
    // A button as large as the screen is the veil behind a popup that closes it when tapped: a dark
    // sheet, not a giant labelled button.
    if (role == PlaceholderRole::Button && Placeholders::IsBackdrop(w, h, screenWidth, screenHeight))
      role = PlaceholderRole::Panel;
    if (role == PlaceholderRole::Track) {
      DrawTrack(image, x, y, w, h, color, group_alpha);
    } else if (role == PlaceholderRole::Button) {
      DrawButton(image, x, y, w, h, color, group_alpha);
    } else if (role == PlaceholderRole::Panel) {
      DrawPanel(x, y, w, h, color, group_alpha);
    } else {
      if (image.type() == ImageType::Filled) {
        if (image.fillAmount() <= 0) {
          cairo_restore(cr);
          return;
        }
        ClipFill(image, x, y, w, h);
      }
      if (sprite) {
        DrawSprite(*sprite, x, y, w, h, color, group_alpha);
      } else {
        SetSource(cr, color.WithAlpha(color.a * group_alpha));
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
      }
    }
    cairo_restore(cr);
  }

  // --- Placeholders by role ---

  // The length of one picture pixel in local units (at least a tiny positive length).
  double PixelUnit() const {
    double ux = 1, uy = 1;
    cairo_device_to_user_distance(cr, &ux, &uy);
    return std::max({std::fabs(ux), std::fabs(uy), 1e-6});
  }

  void RoundedRect(double x, double y, double w, double h, double r) {
    r = std::clamp(r, 0.0, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPiD / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPiD / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPiD / 2, kPiD);
    cairo_arc(cr, x + r, y + r, r, kPiD, 3 * kPiD / 2);
    cairo_close_path(cr);
  }

  // A colour the image keeps at the default white takes the role's colour; any other stays.
  static Color RoleColor(Color image_color, Color role_color) {
    return IsWhite(image_color) ? role_color.WithAlpha(role_color.a * image_color.a) : image_color;
  }

  void DrawButton(const Image& image, double x, double y, double w, double h, Color color,
                  float group_alpha) {
    if (!(w > 0) || !(h > 0) || color.a <= 0) return;
    const PlaceholderLooks& looks = Placeholders::Looks();
    const SceneObject& o = image.gameObject();
    const Selectable* selectable = o.GetComponent<Selectable>();
    const bool disabled = selectable && !selectable->IsInteractable();
    const bool pressed = selectable && !disabled && selectable->IsPressed();
    const ButtonFamily family = o.GetComponent<Toggle>() ? ButtonFamily::Tab : FamilyOfCached(image);
    const ButtonLook look = disabled ? looks.disabled : looks.families[static_cast<int>(family)];
    // The image's own tint (a game dims a button it cannot afford) darkens the face.
    Color face = look.face;
    if (!IsWhite(color)) face = Color(face.r * color.r, face.g * color.g, face.b * color.b, 1);
    if (pressed)
      face = Color(face.r * looks.pressedShade, face.g * looks.pressedShade, face.b * looks.pressedShade, 1);
    const float a = color.a * group_alpha;
    const double radius = std::min(w, h) * 0.2;
    const double edge = std::max(PixelUnit(), h * looks.raise);
    // Raised: a darker edge under the face; pressed, the face sinks onto it.
    const double face_y = pressed ? y + edge : y;
    const double face_h = h - edge;
    RoundedRect(x, y + edge, w, h - edge, radius);
    SetSource(cr, Color(face.r * 0.5f, face.g * 0.5f, face.b * 0.5f, a));
    cairo_fill(cr);
    RoundedRect(x, face_y, w, face_h, radius);
    SetSource(cr, face.WithAlpha(a));
    cairo_fill(cr);
    if (!pressed && !disabled) {
      // A light rim along the top.
      const double line = std::max(PixelUnit(), h * 0.03);
      cairo_save(cr);
      RoundedRect(x, face_y, w, face_h, radius);
      cairo_clip(cr);
      cairo_rectangle(cr, x, face_y, w, line);
      SetSource(cr, Color(1, 1, 1, 0.25f * a));
      cairo_fill(cr);
      cairo_restore(cr);
    }
    // The object's name when nothing below it shows a text.
    if (!ShowsText(o)) DrawName(o.name(), x, face_y, w, face_h, look.label.WithAlpha(a));
  }

  void DrawPanel(double x, double y, double w, double h, Color color, float group_alpha) {
    if (!(w > 0) || !(h > 0) || color.a <= 0) return;
    const PlaceholderLooks& looks = Placeholders::Looks();
    const Color sheet = RoleColor(color, looks.panelSheet);
    const float a = group_alpha;
    SetSource(cr, sheet.WithAlpha(sheet.a * a));
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    // A border about two picture pixels wide, inside the rect.
    const double bw = std::max(2 * PixelUnit(), std::min(w, h) * 0.004);
    cairo_rectangle(cr, x + bw / 2, y + bw / 2, w - bw, h - bw);
    cairo_set_line_width(cr, bw);
    SetSource(cr, looks.panelBorder.WithAlpha(looks.panelBorder.a * a * std::min(1.0f, sheet.a * 1.5f)));
    cairo_stroke(cr);
  }

  void DrawTrack(const Image& image, double x, double y, double w, double h, Color color, float group_alpha) {
    if (!(w > 0) || !(h > 0) || color.a <= 0) return;
    const PlaceholderLooks& looks = Placeholders::Looks();
    const float a = color.a * group_alpha;
    const double radius = std::min(w, h) * 0.3;
    RoundedRect(x, y, w, h, radius);
    SetSource(cr, looks.track.WithAlpha(looks.track.a * a));
    cairo_fill(cr);
    cairo_save(cr);
    const SceneObject& o = image.gameObject();
    const Slider* slider = o.GetComponent<Slider>();
    if (!slider && o.parent()) slider = o.parent()->GetComponent<Slider>();
    if (image.type() == ImageType::Filled) {
      if (image.fillAmount() <= 0) {
        cairo_restore(cr);
        return;
      }
      ClipFill(image, x, y, w, h);
    } else if (slider) {
      const double t = slider->normalizedValue();
      if (t <= 0) {
        cairo_restore(cr);
        return;
      }
      switch (slider->direction()) {
        case SliderDirection::LeftToRight:
          cairo_rectangle(cr, x, y, w * t, h);
          break;
        case SliderDirection::RightToLeft:
          cairo_rectangle(cr, x + w * (1 - t), y, w * t, h);
          break;
        case SliderDirection::BottomToTop:
          cairo_rectangle(cr, x, y + h * (1 - t), w, h * t);
          break;
        case SliderDirection::TopToBottom:
          cairo_rectangle(cr, x, y, w, h * t);
          break;
      }
      cairo_clip(cr);
    }
    const Color fill = RoleColor(color, looks.fill);
    const double inset = std::min(w, h) * 0.12;
    RoundedRect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, radius);
    SetSource(cr, fill.WithAlpha(fill.a * group_alpha));
    cairo_fill(cr);
    cairo_restore(cr);
  }

  // Whether a shown text lies on the object or below it.
  bool ShowsText(const SceneObject& o) {
    for (const auto& c : o.components())
      if (IsText(drawnAs.Of(*c)) && c->enabled() && !static_cast<const TextBase*>(c.get())->visibleText().empty())
        return true;
    for (const SceneObject* child : o.children())
      if (child->activeInHierarchy() && ShowsText(*child)) return true;
    return false;
  }

  // By the button's name, else its parent's (a lock over a skill slot is a skill button).
  ButtonFamily FamilyOfCached(const Image& image) {
    auto [it, made] = families.try_emplace(image.Serial(), ButtonFamily::Menu);
    if (made) {
      const SceneObject& o = image.gameObject();
      it->second = Placeholders::FamilyOf(o.name());
      if (it->second == ButtonFamily::Menu && o.parent())
        it->second = Placeholders::FamilyOf(o.parent()->name());
    }
    return it->second;
  }

  // The name centred in the box, as large as fits (at most half the box's height).
  void DrawName(const std::string& name, double x, double y, double w, double h, Color color) {
    if (name.empty()) return;
    PangoLayout* l = Label(name);
    PangoRectangle logical;
    pango_layout_get_extents(l, nullptr, &logical);
    const double lw = std::max(1.0, static_cast<double>(logical.width) / PANGO_SCALE);
    const double lh = std::max(1.0, static_cast<double>(logical.height) / PANGO_SCALE);
    const double fit = std::min({w * 0.9 / lw, h * 0.5 / lh, h * 0.9 / lh});
    if (!(fit > 0) || lh * fit < 6 * PixelUnit()) return;
    cairo_save(cr);
    cairo_translate(cr, x + (w - lw * fit) / 2, y + (h - lh * fit) / 2);
    cairo_scale(cr, fit, fit);
    SetSource(cr, color);
    pango_cairo_show_layout(cr, l);
    cairo_restore(cr);
  }

  // Clips to the filled part of the box (x, y, w, h) (local units, y down).
  void ClipFill(const Image& image, double x, double y, double w, double h) {
    const double a = image.fillAmount();
    const int origin = image.fillOrigin();
    switch (image.fillMethod()) {
      case FillMethod::Horizontal:
        cairo_rectangle(cr, origin == 1 ? x + w * (1 - a) : x, y, w * a, h);
        cairo_clip(cr);
        return;
      case FillMethod::Vertical:
        cairo_rectangle(cr, x, origin == 1 ? y : y + h * (1 - a), w, h * a);
        cairo_clip(cr);
        return;
      default:
        break;
    }
    if (a >= 1) return;
    // Radial fills in a y-up frame of the box: angles count anticlockwise from +x.
    double cx = 0, cy = 0, start = 0, sweep = 0;  // centre, clockwise start angle (degrees), full sweep
    const int o = ((origin % 4) + 4) % 4;
    switch (image.fillMethod()) {
      case FillMethod::Radial90: {
        static constexpr double kCx[] = {0, 0, 1, 1}, kCy[] = {0, 1, 1, 0}, kStart[] = {90, 0, -90, 180};
        cx = kCx[o] * w, cy = kCy[o] * h, start = kStart[o], sweep = 90;
        break;
      }
      case FillMethod::Radial180: {
        static constexpr double kCx[] = {0.5, 0, 0.5, 1}, kCy[] = {0, 0.5, 1, 0.5}, kStart[] = {180, 90, 0, -90};
        cx = kCx[o] * w, cy = kCy[o] * h, start = kStart[o], sweep = 180;
        break;
      }
      default: {
        static constexpr double kStart[] = {-90, 0, 90, 180};
        cx = w / 2, cy = h / 2, start = kStart[o], sweep = 360;
        break;
      }
    }
    cairo_translate(cr, x, y + h);
    cairo_scale(cr, 1, -1);
    const double r = (w + h) * 2;
    const double deg = kPiD / 180;
    cairo_move_to(cr, cx, cy);
    if (image.fillClockwise()) {
      cairo_arc_negative(cr, cx, cy, r, start * deg, (start - sweep * a) * deg);
    } else {
      const double from = sweep == 360 ? start : start - sweep;
      cairo_arc(cr, cx, cy, r, from * deg, (from + sweep * a) * deg);
    }
    cairo_close_path(cr);
    cairo_scale(cr, 1, -1);
    cairo_translate(cr, -x, -(y + h));
    cairo_clip(cr);
  }

  PangoLayout* TextLayout(const TextBase& text, const Quad& q) {
    LayoutKey key;
    key.text = text.visibleText();
    key.runs = text.runs();
    key.size = text.fontSize();
    key.autoSize = text.autoSize();
    key.min = text.minFontSize();
    key.max = text.maxFontSize();
    key.width = static_cast<int>(std::lround(q.w * PANGO_SCALE));
    key.height = static_cast<int>(std::lround(q.h * PANGO_SCALE));
    key.horizontal = static_cast<int>(text.alignment().horizontal);
    LayoutEntry& e = layouts[text.Serial()];
    e.used = frame;
    if (e.layout && e.key == key) return e.layout;
    if (!e.layout) e.layout = pango_layout_new(context);
    ++layoutsMade;
    PangoLayout* l = e.layout;
    pango_layout_set_text(l, key.text.c_str(), static_cast<int>(key.text.size()));
    PangoAttrList* attrs = pango_attr_list_new();
    size_t at = 0;
    for (const TextRun& run : key.runs) {
      if (run.color) {
        auto c16 = [](float v) { return static_cast<guint16>(std::lround(math::Clamp01(v) * 65535)); };
        PangoAttribute* fg = pango_attr_foreground_new(c16(run.color->r), c16(run.color->g), c16(run.color->b));
        PangoAttribute* fa = pango_attr_foreground_alpha_new(std::max<guint16>(1, c16(run.color->a)));
        fg->start_index = fa->start_index = static_cast<guint>(at);
        fg->end_index = fa->end_index = static_cast<guint>(at + run.text.size());
        pango_attr_list_insert(attrs, fg);
        pango_attr_list_insert(attrs, fa);
      }
      at += run.text.size();
    }
    pango_layout_set_attributes(l, attrs);
    pango_attr_list_unref(attrs);
    pango_layout_set_width(l, std::max(1, key.width));
    pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
    static constexpr PangoAlignment kAlign[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(l, kAlign[std::clamp(key.horizontal, 0, 2)]);
    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, std::string(kFace).c_str());
    auto set_size = [&](int px) {
      pango_font_description_set_absolute_size(fd, std::max(1, px) * PANGO_SCALE);
      pango_layout_set_font_description(l, fd);
    };
    if (key.autoSize) {
      // The largest size from max down to min whose lines fit the rect.
      const int hi = std::max(key.max, key.min), lo = std::min(key.max, key.min);
      int chosen = lo;
      for (int px = hi; px >= lo; --px) {
        set_size(px);
        PangoRectangle logical;
        pango_layout_get_extents(l, nullptr, &logical);
        if (logical.height <= key.height && logical.width <= key.width) {
          chosen = px;
          break;
        }
      }
      set_size(chosen);
    } else {
      set_size(key.size);
    }
    pango_font_description_free(fd);
    e.key = std::move(key);
    return l;
  }

  void DrawText(const TextBase& text, const Quad& q, float group_alpha) {
    if (text.visibleText().empty()) return;
    cairo_save(cr);
    if (!ApplyQuad(cr, q, scale, screenHeight)) {
      cairo_restore(cr);
      return;
    }
    CheckFace();
    PangoLayout* l = TextLayout(text, q);
    PangoRectangle logical;
    pango_layout_get_extents(l, nullptr, &logical);
    const double lh = static_cast<double>(logical.height) / PANGO_SCALE;
    double top = 0;
    switch (text.alignment().vertical) {
      case VerticalAlignment::Top: break;
      case VerticalAlignment::Middle: top = (q.h - lh) / 2; break;
      case VerticalAlignment::Bottom: top = q.h - lh; break;
    }
    cairo_rectangle(cr, 0, 0, q.w, q.h);
    cairo_clip(cr);
    const Color color = text.color();
    const OutlineEffect* outline = text.gameObject().GetComponent<OutlineEffect>();
    if (outline && !outline->enabled()) outline = nullptr;
    {
      // Only the lines' own box (and the outline around it) is drawn: groups stay as small as the text.
      const double pad =
          2 + (outline ? std::fabs(outline->effectDistance().x) + std::fabs(outline->effectDistance().y) : 0);
      cairo_rectangle(cr, static_cast<double>(logical.x) / PANGO_SCALE - pad,
                      top + static_cast<double>(logical.y) / PANGO_SCALE - pad,
                      static_cast<double>(logical.width) / PANGO_SCALE + 2 * pad, lh + 2 * pad);
      cairo_clip(cr);
    }
    const auto* styled =
        drawnAs.Of(text) == DrawnAs::StyledText ? static_cast<const StyledText*>(&text) : nullptr;
    const bool gradient = styled && styled->colorGradient();
    // A group only when the text's parts must be blended as one.
    const bool grouped = outline || gradient || group_alpha < 1;
    if (grouped) cairo_push_group(cr);
    if (outline) {
      const Vector2 d = outline->effectDistance();
      SetSource(cr, outline->effectColor());
      static constexpr int kSigns[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
      for (const auto& [sx, sy] : kSigns) {
        cairo_move_to(cr, sx * d.x, top + sy * d.y);
        pango_cairo_layout_path(cr, l);
        cairo_fill(cr);
      }
    }
    if (gradient) cairo_push_group(cr);
    SetSource(cr, color);
    cairo_move_to(cr, 0, top);
    pango_cairo_show_layout(cr, l);
    if (gradient) {
      const ColorGradient& g = *styled->colorGradient();
      cairo_pattern_t* mesh = nullptr;
      if (g.topLeft == g.topRight && g.bottomLeft == g.bottomRight) {
        // Top to bottom only: a linear gradient, far cheaper than a mesh and the same colours.
        mesh = cairo_pattern_create_linear(0, 0, 0, q.h);
        cairo_pattern_add_color_stop_rgba(mesh, 0, g.topLeft.r, g.topLeft.g, g.topLeft.b, g.topLeft.a);
        cairo_pattern_add_color_stop_rgba(mesh, 1, g.bottomLeft.r, g.bottomLeft.g, g.bottomLeft.b,
                                          g.bottomLeft.a);
      } else {
        mesh = cairo_pattern_create_mesh();
        cairo_mesh_pattern_begin_patch(mesh);
        cairo_mesh_pattern_move_to(mesh, 0, 0);
        cairo_mesh_pattern_line_to(mesh, q.w, 0);
        cairo_mesh_pattern_line_to(mesh, q.w, q.h);
        cairo_mesh_pattern_line_to(mesh, 0, q.h);
        const Color corners[] = {g.topLeft, g.topRight, g.bottomRight, g.bottomLeft};
        for (unsigned i = 0; i < 4; ++i)
          cairo_mesh_pattern_set_corner_color_rgba(mesh, i, corners[i].r, corners[i].g, corners[i].b,
                                                   corners[i].a);
        cairo_mesh_pattern_end_patch(mesh);
      }
      cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
      cairo_set_source(cr, mesh);
      cairo_paint(cr);
      cairo_pattern_destroy(mesh);
      // Keep the glyphs only.
      cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
      cairo_set_source_rgba(cr, 0, 0, 0, 1);
      cairo_move_to(cr, 0, top);
      pango_cairo_layout_path(cr, l);
      cairo_fill(cr);
      cairo_pop_group_to_source(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      cairo_paint(cr);
    }
    if (grouped) {
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, group_alpha);
    }
    cairo_restore(cr);
  }

  // --- Canvases ---

  class CanvasWalk : public UiWalkVisitor {
   public:
    CanvasWalk(Impl& impl, ToScreen to_screen, bool record = false)
        : impl_(impl), to_screen_(std::move(to_screen)), record_(record) {}
    bool Enter(SceneObject& o) override {
      const ScrollView* view = o.GetComponent<ScrollView>();
      if (!view) return true;
      // A scroll view clips its subtree to its view rect; nested clips intersect.
      const Quad q = RectQuad(view->viewRect(), to_screen_);
      if (record_) {
        StateHash hash;
        hash.Add(q.screen);
        impl_.AddMark(view->Serial(), hash.value, q, false);
        return true;
      }
      cairo_t* cr = impl_.cr;
      cairo_save(cr);
      if (ApplyQuad(cr, q, impl_.scale, impl_.screenHeight)) {
        cairo_rectangle(cr, 0, 0, q.w, q.h);
        cairo_identity_matrix(cr);
        cairo_clip(cr);
      } else {
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, 0, 0, 0, 0);
        cairo_clip(cr);
      }
      clipped_.push_back(&o);
      return true;
    }
    void Leave(SceneObject& o) override {
      if (!clipped_.empty() && clipped_.back() == &o) {
        clipped_.pop_back();
        cairo_restore(impl_.cr);
      }
    }
    void Visit(Graphic& g, int) override {
      if (!g.enabled()) return;
      const RectTransform* rt = RectTransform::Find(g.gameObject());
      if (!rt) return;
      const float group_alpha = CanvasGroup::Evaluate(g.gameObject()).alpha;
      if (group_alpha <= 0) return;
      const Quad q = RectQuad(*rt, to_screen_);
      const DrawnAs kind = impl_.drawnAs.Of(g);
      if (record_) {
        impl_.AddMark(g.Serial(), impl_.HashOf(g, kind, q, group_alpha), q, Shows(g, kind));
        return;
      }
      if (impl_.damaged && !impl_.Touches(q)) return;
      if (kind == DrawnAs::Image) {
        impl_.DrawImage(static_cast<const Image&>(g), q, group_alpha);
      } else if (IsText(kind)) {
        impl_.DrawText(static_cast<const TextBase&>(g), q, group_alpha);
      }
    }

   private:
    // Whether drawing the graphic can change a pixel: an image of no alpha (a tap target) cannot, nor
    // an empty text, nor a graphic of neither kind.
    static bool Shows(const Graphic& g, DrawnAs kind) {
      if (kind == DrawnAs::Image) return g.color().a > 0;
      if (IsText(kind)) return !static_cast<const TextBase&>(g).visibleText().empty();
      return false;
    }

    Impl& impl_;
    ToScreen to_screen_;
    bool record_;
    std::vector<SceneObject*> clipped_;
  };

  // --- Kept frames ---
  // Drawing only the UI into the picture drawn last, only the area whose graphics changed is drawn
  // again: each graphic leaves a mark (its bounds and a hash of what it shows), and the marks of two
  // frames are compared in walk order.

  struct Mark {
    uint64_t serial = 0, hash = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // picture pixels
    bool shows = true;  // false: the graphic leaves every pixel as it was (an image of no alpha)
  };
  std::vector<Mark> marks, lastMarks;
  uint64_t lastPicture = 0;
  double lastScale = 0;
  bool damaged = false;
  double damage[4] = {0, 0, 0, 0};

  struct StateHash {
    uint64_t value = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
      const auto* b = static_cast<const unsigned char*>(p);
      for (size_t i = 0; i < n; ++i) value = (value ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& v) {
      Bytes(&v, sizeof v);
    }
    void Add(const std::string& t) {
      Add(t.size());
      Bytes(t.data(), t.size());
    }
    void Add(Color c) { Add(std::array<float, 4>{c.r, c.g, c.b, c.a}); }
  };

  uint64_t HashOf(const Graphic& g, DrawnAs kind, const Quad& q, float group_alpha) {
    StateHash h;
    h.Add(q.screen);
    h.Add(group_alpha);
    h.Add(g.color());
    if (kind == DrawnAs::Image) {
      const auto* image = static_cast<const Image*>(&g);
      h.Add(image->sprite().get());
      h.Add(static_cast<int>(image->type()));
      h.Add(static_cast<int>(image->fillMethod()));
      h.Add(image->fillOrigin());
      h.Add(image->fillAmount());
      h.Add(image->fillClockwise());
      h.Add(image->preserveAspect());
      const SceneObject& o = image->gameObject();
      if (const Selectable* s = o.GetComponent<Selectable>()) {
        h.Add(s->IsPressed());
        h.Add(s->IsInteractable());
        h.Add(ShowsText(o));
        h.Add(o.name());
      }
      const Slider* slider = o.GetComponent<Slider>();
      if (!slider && o.parent()) slider = o.parent()->GetComponent<Slider>();
      if (slider) {
        h.Add(slider->normalizedValue());
        h.Add(static_cast<int>(slider->direction()));
      }
      h.Add(o.children().empty());
    } else if (IsText(kind)) {
      const auto* text = static_cast<const TextBase*>(&g);
      h.Add(text->visibleText());
      for (const TextRun& run : text->runs()) {
        h.Add(run.text.size());
        h.Add(run.color.has_value());
        if (run.color) h.Add(*run.color);
      }
      h.Add(text->fontSize());
      h.Add(text->autoSize());
      h.Add(text->minFontSize());
      h.Add(text->maxFontSize());
      h.Add(static_cast<int>(text->alignment().horizontal));
      h.Add(static_cast<int>(text->alignment().vertical));
      if (const auto* outline = text->gameObject().GetComponent<OutlineEffect>();
          outline && outline->enabled()) {
        h.Add(outline->effectColor());
        h.Add(outline->effectDistance());
      }
      if (const auto* styled = kind == DrawnAs::StyledText ? static_cast<const StyledText*>(text) : nullptr;
          styled && styled->colorGradient()) {
        const ColorGradient& cg = *styled->colorGradient();
        for (Color c : {cg.topLeft, cg.topRight, cg.bottomLeft, cg.bottomRight}) h.Add(c);
      }
      // A layout kept for a text that is not drawn again stays kept.
      if (auto it = layouts.find(text->Serial()); it != layouts.end()) it->second.used = frame;
    }
    return h.value;
  }

  void AddMark(uint64_t serial, uint64_t hash, const Quad& q, bool shows = true) {
    Mark m{serial, hash, 1e300, 1e300, -1e300, -1e300, shows};
    for (const Vector2& p : q.screen) {
      const double x = p.x * scale, y = (screenHeight - p.y) * scale;
      m.x0 = std::min(m.x0, x), m.y0 = std::min(m.y0, y), m.x1 = std::max(m.x1, x), m.y1 = std::max(m.y1, y);
    }
    // Anti-aliased edges reach a little beyond.
    m.x0 -= 2, m.y0 -= 2, m.x1 += 2, m.y1 += 2;
    marks.push_back(m);
  }

  bool Touches(const Quad& q) const {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const Vector2& p : q.screen) {
      const double x = p.x * scale, y = (screenHeight - p.y) * scale;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    return x1 + 2 >= damage[0] && x0 - 2 <= damage[2] && y1 + 2 >= damage[1] && y0 - 2 <= damage[3];
  }

  // The area to draw again, from this frame's marks and the last; false: none. A change in the
  // walk itself (a graphic shown, hidden or moved in the order) is the whole picture.
  bool Damage(int width, int height) {
    double d[4] = {1e300, 1e300, -1e300, -1e300};
    auto add = [&d](const Mark& m) {
      d[0] = std::min(d[0], m.x0), d[1] = std::min(d[1], m.y0), d[2] = std::max(d[2], m.x1),
      d[3] = std::max(d[3], m.y1);
    };
    if (marks.size() != lastMarks.size()) {
      d[0] = 0, d[1] = 0, d[2] = width, d[3] = height;
    } else {
      for (size_t i = 0; i < marks.size(); ++i) {
        if (marks[i].serial != lastMarks[i].serial) {
          d[0] = 0, d[1] = 0, d[2] = width, d[3] = height;
          break;
        }
        if (marks[i].hash != lastMarks[i].hash || marks[i].x0 != lastMarks[i].x0 ||
            marks[i].y0 != lastMarks[i].y0 || marks[i].x1 != lastMarks[i].x1 ||
            marks[i].y1 != lastMarks[i].y1) {
          add(marks[i]);
          add(lastMarks[i]);
        }
      }
    }
    damage[0] = std::max(0.0, std::floor(d[0]));
    damage[1] = std::max(0.0, std::floor(d[1]));
    damage[2] = std::min(static_cast<double>(width), std::ceil(d[2]));
    damage[3] = std::min(static_cast<double>(height), std::ceil(d[3]));
    return damage[2] > damage[0] && damage[3] > damage[1];
  }

  void DrawCanvas(Canvas& canvas, const ToScreen& to_screen, bool record = false) {
    CanvasWalk walk(*this, to_screen, record);
    UiSystem::WalkCanvas(canvas, walk);
  }

  // --- World ---

  // The main camera's WorldToScreenPoint with its pose and view read once a frame.
  struct Projector {
    Quaternion inverse;
    Vector3 eye;
    Vector2 half;
    float width = 1, height = 1, near = 0.3f;
    bool orthographic = false;
    Projector(Camera& cam, const WorldView& view)
        : inverse(Quaternion::Inverse(cam.transform().rotation())),
          eye(cam.transform().position()),
          width(static_cast<float>(cam.pixelWidth())),
          height(static_cast<float>(cam.pixelHeight())),
          near(cam.nearClipPlane()),
          orthographic(cam.orthographic()) {
      float half_height = orthographic ? cam.orthographicSize()
                                       : std::tan(cam.fieldOfView() * 0.5f * 3.14159265358979f / 180.0f);
      if (orthographic && view.maxOrthographicSize > 0)
        half_height = std::min(half_height, view.maxOrthographicSize);
      half = {half_height * cam.aspect(), half_height};
      const Quaternion rotation = cam.transform().rotation();
      eye = eye + rotation * Vector3{view.shift.x, view.shift.y, 0};
    }
    Vector3 operator()(Vector3 world_point) const {
      const Vector3 local = inverse * (world_point - eye);
      Vector2 n{local.x / half.x, local.y / half.y};
      if (!orthographic) {
        const float z = std::fabs(local.z) < 1e-7f ? (local.z < 0 ? -1e-7f : 1e-7f) : local.z;
        n = n / z;
      }
      return {(n.x + 1.0f) * 0.5f * width, (n.y + 1.0f) * 0.5f * height, local.z};
    }
  };

  // A box's centre and half edges in world space.
  struct BoxShape {
    Vector3 centre;
    std::array<Vector3, 3> axes;
    std::array<Vector3, 8> world;   // corners: bit 0, 1, 2 of the index along +axes[0], [1], [2]
    std::array<Vector2, 8> screen;  // their screen points
  };

  struct WorldItem {
    double z = 0;
    int order = 0;
    uint64_t serial = 0;
    enum Kind { Box, SpriteQuad, Effect, WorldCanvas, FreeText } kind = Box;
    Component* component = nullptr;
    int box = -1;  // index into the frame's box shapes
  };
  std::vector<WorldItem> items_;
  std::vector<BoxShape> boxes_;

  void Collect(SceneObject& o, const Projector& project, bool in_canvas) {
    if (!o.activeInHierarchy() || o.IsDestroying()) return;
    for (const auto& c : o.components()) {
      Component* comp = c.get();
      const DrawnAs kind = drawnAs.Of(*comp);
      if (kind == DrawnAs::Nothing || kind == DrawnAs::Image || kind == DrawnAs::Trail || !comp->enabled()) continue;
      if (IsText(kind)) {
        auto* text = static_cast<TextBase*>(comp);
        // A text in no canvas floats at its world point (a damage number).
        if (!in_canvas && !text->visibleText().empty())
          items_.push_back(
              {project(o.transform().position()).z, 0, text->Serial(), WorldItem::FreeText, text});
        continue;
      }
      if (kind == DrawnAs::Renderer || kind == DrawnAs::SpriteRenderer) {
        auto* r = static_cast<Renderer*>(comp);
        auto* sr = kind == DrawnAs::SpriteRenderer ? static_cast<SpriteRenderer*>(r) : nullptr;
        if (sr && sr->sprite()) {
          items_.push_back({project(o.transform().position()).z, sr->sortingOrder(), sr->Serial(),
                            WorldItem::SpriteQuad, sr});
          continue;
        }
        // A sprite renderer with no sprite stands for a model: a box in its material's colour, if it has one.
        if (sr && !sr->material()) continue;
        Vector3 c0{}, h = Vector3::One() * 0.5f;
        if (const auto& model = r->modelBox()) {
          c0 = model->center;
          h = model->size * 0.5f;
        } else if (const BoxCollider* box = o.GetComponent<BoxCollider>()) {
          c0 = box->center();
          h = box->size() * 0.5f;
        }
        // From the transform's kept world pose (a skew of rotated non-uniform parents is left out).
        const Transform& t = o.transform();
        const Quaternion rotation = t.rotation();
        const Vector3 scale = t.lossyScale();
        BoxShape shape;
        shape.centre = t.position() + rotation * Vector3::Scale(scale, c0);
        int flat = 0;
        for (int i = 0; i < 3; ++i) {
          Vector3 edge{};
          edge[i] = h[i] * scale[i];
          shape.axes[i] = rotation * edge;
          if (Vector3::Dot(shape.axes[i], shape.axes[i]) < 1e-12f) ++flat;
        }
        if (flat >= 2) continue;  // a line or a point shows nothing
        bool behind = false;
        for (int i = 0; i < 8; ++i) {
          shape.world[i] = shape.centre + shape.axes[0] * ((i & 1) ? 1.0f : -1.0f) +
                           shape.axes[1] * ((i & 2) ? 1.0f : -1.0f) + shape.axes[2] * ((i & 4) ? 1.0f : -1.0f);
          shape.screen[i] = Project(project, shape.world[i], &behind);
        }
        if (behind || (!options.drawEverything && OutsidePicture(shape.screen))) continue;
        AddWorldInk(shape.screen);
        boxes_.push_back(shape);
        items_.push_back({project(shape.centre).z, r->sortingOrder(), r->Serial(), WorldItem::Box, r,
                          static_cast<int>(boxes_.size()) - 1});
      } else if (kind == DrawnAs::Canvas) {
        auto* canvas = static_cast<Canvas*>(comp);
        in_canvas = true;
        if (canvas->renderMode() == RenderMode::WorldSpace && canvas->isRootCanvas() && canvas->IsShown())
          items_.push_back({project(canvas->rectTransform().WorldCenter()).z, canvas->sortingOrder(),
                            canvas->Serial(), WorldItem::WorldCanvas, canvas});
      }
    }
    for (SceneObject* child : o.children()) Collect(*child, project, in_canvas);
  }

  // A floating text: its rect centred on its projected point, one local unit (times its scale) to one
  // screen pixel.
  static bool FreeTextQuad(const Projector& project, TextBase& text, Quad* q) {
    bool behind = false;
    const Vector2 at = Project(project, text.transform().position(), &behind);
    if (behind) return false;
    const RectTransform* rt = RectTransform::Find(text.gameObject());
    const double w = rt ? rt->width() : 100, h = rt ? rt->height() : 100;
    const double k = std::fabs(text.transform().lossyScale().y);
    if (!(k > 0)) return false;
    const float hw = static_cast<float>(w * k / 2), hh = static_cast<float>(h * k / 2);
    q->screen = {Vector2{at.x - hw, at.y - hh}, Vector2{at.x - hw, at.y + hh}, Vector2{at.x + hw, at.y + hh},
                 Vector2{at.x + hw, at.y - hh}};
    q->w = w;
    q->h = h;
    return true;
  }

  void DrawFreeText(const Projector& project, TextBase& text) {
    Quad q;
    if (FreeTextQuad(project, text, &q)) DrawText(text, q, 1);
  }

  static Vector2 Project(const Projector& project, Vector3 p, bool* behind) {
    const Vector3 s = project(p);
    if (s.z < project.near) *behind = true;
    return {s.x, s.y};
  }

  // Whether shapes with these corners (screen points) lie wholly off the picture, with a pixel to
  // spare for anti-aliased edges: such a shape would leave every pixel as it was.
  template <size_t N>
  bool OutsidePicture(const std::array<Vector2, N>& screen) const {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const Vector2& p : screen) {
      const double x = p.x * scale, y = (screenHeight - p.y) * scale;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    return x1 < -1 || y1 < -1 || x0 > pictureWidth + 1 || y0 > pictureHeight + 1;
  }

  void DrawBox(Camera& cam, Renderer& r, const BoxShape& shape) {
    const std::array<Vector3, 8>& world = shape.world;
    const std::array<Vector2, 8>& screen = shape.screen;
    const Transform& t = r.transform();
    const MaterialPtr material = r.material();
    const Color base = material ? material->color() : Color::White();
    // Faces: corner indices and the local outward axis.
    struct Face {
      std::array<int, 4> corners;
      Vector3 normal;
    };
    static const std::array<Face, 6> kFaces = {{
        {{0, 2, 6, 4}, {-1, 0, 0}},
        {{1, 3, 7, 5}, {1, 0, 0}},
        {{0, 1, 5, 4}, {0, -1, 0}},
        {{2, 3, 7, 6}, {0, 1, 0}},
        {{0, 1, 3, 2}, {0, 0, -1}},
        {{4, 5, 7, 6}, {0, 0, 1}},
    }};
    const Vector3 light = Vector3{-0.35f, 0.8f, -0.5f}.Normalized();
    const Transform& ct = cam.transform();
    for (const Face& f : kFaces) {
      const Vector3 n = t.TransformDirection(f.normal);
      Vector3 centre{};
      for (int i : f.corners) centre = centre + world[i] * 0.25f;
      const Vector3 to_eye = cam.orthographic() ? -ct.forward() : ct.position() - centre;
      if (Vector3::Dot(n, to_eye) <= 0) continue;
      const float shade = 0.55f + 0.45f * std::max(0.0f, Vector3::Dot(n, light));
      FacePath face;
      for (int k = 0; k < 4; ++k) {
        const Vector2 p = screen[f.corners[k]];
        face.corners[k] = {p.x * scale, (screenHeight - p.y) * scale};
      }
      AddFace(face, Color(base.r * shade, base.g * shade, base.b * shade, base.a));
    }
  }

  // --- Faces filled together ---
  // Filling is costly per call, so faces of one colour that follow each other in the drawing are
  // filled in as few calls as can be: one call for faces that share no pixel (their pixels come
  // out as from one call each), further calls where they touch (so shared edges blend as before).
  // Fills of one colour over each other give the same pixels in any order. Only axis-aligned faces
  // join; any other is filled alone.
  struct FacePath {
    std::array<std::array<double, 2>, 4> corners;  // picture pixels, in drawing order
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;          // the pixels it touches: [x0, x1) × [y0, y1)
  };
  std::vector<std::vector<FacePath>> faceFills;  // each filled in one call, in order
  Color faceColor;

  void AddFace(FacePath face, Color color) {
    bool aligned = true;
    for (int k = 0; k < 4; ++k) {
      const auto& a = face.corners[k];
      const auto& b = face.corners[(k + 1) % 4];
      if (a[0] != b[0] && a[1] != b[1]) aligned = false;
    }
    if (!aligned || !(color == faceColor)) FlushFaces();
    if (aligned && color.a >= 1 && FillOpaqueRect(face, color)) return;
    if (!aligned) {
      SetSource(cr, color);
      TraceFace(face);
      cairo_fill(cr);
      return;
    }
    faceColor = color;
    double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
    for (const auto& c : face.corners)
      for (int i = 0; i < 2; ++i) lo[i] = std::min(lo[i], c[i]), hi[i] = std::max(hi[i], c[i]);
    // Far off the picture, or not a number: alone, as before.
    if (!(lo[0] > -1e6 && lo[1] > -1e6 && hi[0] < 1e6 && hi[1] < 1e6)) {
      FlushFaces();
      SetSource(cr, color);
      TraceFace(face);
      cairo_fill(cr);
      return;
    }
    face.x0 = static_cast<int>(std::floor(lo[0])), face.y0 = static_cast<int>(std::floor(lo[1]));
    face.x1 = static_cast<int>(std::ceil(hi[0])), face.y1 = static_cast<int>(std::ceil(hi[1]));
    auto touches = [&face](const FacePath& o) {
      return face.x0 < o.x1 && o.x0 < face.x1 && face.y0 < o.y1 && o.y0 < face.y1;
    };
    for (auto& fill : faceFills)
      if (std::none_of(fill.begin(), fill.end(), touches)) {
        fill.push_back(face);
        return;
      }
    faceFills.emplace_back().push_back(face);
  }

  // An opaque axis-aligned face straight into the picture's pixels, as cairo would fill it: the
  // pixels it covers wholly take its colour, those at its edges blend by the part covered (its
  // corners at cairo's 1/256 of a pixel). False: left to cairo (not the picture, or far off it).
  bool FillOpaqueRect(const FacePath& face, Color color) {
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (target != pictureSurface || cairo_image_surface_get_format(target) != CAIRO_FORMAT_RGB24) return false;
    double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
    for (const auto& c : face.corners)
      for (int i = 0; i < 2; ++i) lo[i] = std::min(lo[i], c[i]), hi[i] = std::max(hi[i], c[i]);
    if (!(lo[0] > -1e6 && lo[1] > -1e6 && hi[0] < 1e6 && hi[1] < 1e6)) return false;
    auto fixed = [](double v) { return std::nearbyint(v * 256) / 256; };
    const double x0 = fixed(lo[0]), y0 = fixed(lo[1]), x1 = fixed(hi[0]), y1 = fixed(hi[1]);
    const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
    const int px0 = std::max(0, static_cast<int>(std::floor(x0))), px1 = std::min(width, static_cast<int>(std::ceil(x1)));
    const int py0 = std::max(0, static_cast<int>(std::floor(y0))), py1 = std::min(height, static_cast<int>(std::ceil(y1)));
    if (px1 <= px0 || py1 <= py0) return true;
    auto channel = [](float v) {
      const auto c16 = static_cast<uint16_t>(static_cast<double>(math::Clamp01(v)) * 65535.0 + 0.5);
      return static_cast<uint32_t>(c16 >> 8);
    };
    const uint32_t r = channel(color.r), g = channel(color.g), b = channel(color.b);
    const uint32_t solid = 0xff000000u | (r << 16) | (g << 8) | b;
    auto mul = [](uint32_t a, uint32_t m) {
      const uint32_t t = a * m + 0x80;
      return (t + (t >> 8)) >> 8;
    };
    cairo_surface_flush(target);
    uint8_t* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    // The part of a pixel's span the face covers, along one axis.
    auto part = [](int p, double from, double to) { return std::min(to, p + 1.0) - std::max(from, static_cast<double>(p)); };
    const double first_x = part(px0, x0, x1), last_x = part(px1 - 1, x0, x1);
    // Pixels from `from` to `to` blended with the colour by the part covered.
    auto blend = [&](uint32_t* from, uint32_t* to, double cover) {
      const auto m = static_cast<uint32_t>(std::clamp(cover, 0.0, 1.0) * 255 + 0.5);
      if (m == 0) return;
      if (m == 255) {
        std::fill(from, to, solid);
        return;
      }
      const uint32_t sr = mul(r, m), sg = mul(g, m), sb = mul(b, m), keep = 255 - m;
      for (uint32_t* pixel = from; pixel < to; ++pixel) {
        const uint32_t d = *pixel;
        *pixel = 0xff000000u | ((sr + mul((d >> 16) & 0xff, keep)) << 16) | ((sg + mul((d >> 8) & 0xff, keep)) << 8) |
                 (sb + mul(d & 0xff, keep));
      }
    };
    for (int py = py0; py < py1; ++py) {
      const double fy = part(py, y0, y1);
      auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(py) * stride);
      blend(row + px0, row + px0 + 1, first_x * fy);
      if (px1 - px0 == 1) continue;
      blend(row + px0 + 1, row + px1 - 1, fy);
      blend(row + px1 - 1, row + px1, last_x * fy);
    }
    cairo_surface_mark_dirty_rectangle(target, px0, py0, px1 - px0, py1 - py0);
    return true;
  }

  void TraceFace(const FacePath& face) {
    cairo_move_to(cr, face.corners[0][0], face.corners[0][1]);
    for (int k = 1; k < 4; ++k) cairo_line_to(cr, face.corners[k][0], face.corners[k][1]);
    cairo_close_path(cr);
  }

  void FlushFaces() {
    if (faceFills.empty()) return;
    SetSource(cr, faceColor);
    for (const auto& fill : faceFills) {
      for (const FacePath& face : fill) TraceFace(face);
      cairo_fill(cr);
    }
    faceFills.clear();
  }

  static bool SpriteQuad(const Projector& cam, SpriteRenderer& sr, Quad* q) {
    const Sprite& sprite = *sr.sprite();
    const Vector2 size = sprite.WorldSize();
    if (!(size.x > 0) || !(size.y > 0)) return false;
    const Transform& t = sr.transform();
    const float hx = size.x / 2, hy = size.y / 2;
    // Bottom-left, top-left, top-right, bottom-right; flips mirror the picture.
    std::array<Vector3, 4> local = {Vector3{-hx, -hy, 0}, Vector3{-hx, hy, 0}, Vector3{hx, hy, 0}, Vector3{hx, -hy, 0}};
    if (sr.flipX()) std::swap(local[0].x, local[3].x), std::swap(local[1].x, local[2].x);
    if (sr.flipY()) std::swap(local[0].y, local[1].y), std::swap(local[3].y, local[2].y);
    bool behind = false;
    for (int i = 0; i < 4; ++i) q->screen[i] = Project(cam, t.TransformPoint(local[i]), &behind);
    if (behind) return false;
    q->w = sprite.size.x;
    q->h = sprite.size.y;
    return true;
  }

  void DrawSpriteQuad(const Projector& cam, SpriteRenderer& sr) {
    const Sprite& sprite = *sr.sprite();
    Quad q;
    if (!SpriteQuad(cam, sr, &q)) return;
    cairo_save(cr);
    if (ApplyQuad(cr, q, scale, screenHeight)) DrawSprite(sprite, 0, 0, q.w, q.h, sr.color(), 1);
    cairo_restore(cr);
  }

  double EffectRadius(const ParticleSystem& ps) const {
    return (4 + 30 * std::min(1.0, static_cast<double>(ps.time()))) * scale;
  }

  void DrawEffect(const Projector& cam, ParticleSystem& ps) {
    bool behind = false;
    const Vector2 at = Project(cam, ps.transform().position(), &behind);
    if (behind) return;
    // Eight dots spreading with the effect's time, turned by its id (never the world's generators).
    const double turn = static_cast<double>(Fnv1a(std::to_string(ps.Serial())) % 360) * kPiD / 180;
    const double radius = EffectRadius(ps);
    SetSource(cr, ps.main.startColor);
    for (int i = 0; i < 8; ++i) {
      const double a = turn + i * kPiD / 4;
      const double x = at.x * scale + std::cos(a) * radius, y = (screenHeight - at.y) * scale - std::sin(a) * radius;
      cairo_rectangle(cr, std::round(x) - 1, std::round(y) - 1, 3, 3);
    }
    cairo_fill(cr);
  }

  // --- The world's bounds ---
  // The box (picture pixels) around everything the world draws this frame, anti-aliased edges
  // included: outside it the world leaves the picture black.
  double worldInk[4] = {1e300, 1e300, -1e300, -1e300};

  template <size_t N>
  void AddWorldInk(const std::array<Vector2, N>& screen, double margin = 2) {
    for (const Vector2& p : screen) {
      const double x = p.x * scale, y = (screenHeight - p.y) * scale;
      worldInk[0] = std::min(worldInk[0], x - margin), worldInk[1] = std::min(worldInk[1], y - margin);
      worldInk[2] = std::max(worldInk[2], x + margin), worldInk[3] = std::max(worldInk[3], y + margin);
    }
  }
  void AddWholePicture() {
    worldInk[0] = worldInk[1] = -1;
    worldInk[2] = pictureWidth + 1;
    worldInk[3] = pictureHeight + 1;
  }

  // What the world draws beyond the boxes (found as they are collected).
  void AddItemInk(const Projector& project, const WorldItem& item) {
    Quad q;
    switch (item.kind) {
      case WorldItem::Box: break;
      case WorldItem::SpriteQuad:
        if (SpriteQuad(project, *static_cast<SpriteRenderer*>(item.component), &q)) AddWorldInk(q.screen);
        break;
      case WorldItem::FreeText:
        if (FreeTextQuad(project, *static_cast<TextBase*>(item.component), &q)) AddWorldInk(q.screen);
        break;
      case WorldItem::Effect: {
        auto& ps = *static_cast<ParticleSystem*>(item.component);
        bool behind = false;
        const Vector2 at = Project(project, ps.transform().position(), &behind);
        // The dots are 3 pixels wide around points at the radius.
        if (!behind) AddWorldInk(std::array<Vector2, 1>{at}, EffectRadius(ps) + 4);
        break;
      }
      case WorldItem::WorldCanvas: AddWholePicture(); break;
    }
  }

  // The world's bounds in whole pixels inside the picture (empty: width or height 0).
  cairo_rectangle_int_t WorldBounds(int width, int height) const {
    if (!(worldInk[2] >= worldInk[0]) || !(worldInk[3] >= worldInk[1])) return {0, 0, 0, 0};
    return PixelBox(worldInk[0], worldInk[1], worldInk[2], worldInk[3], width, height);
  }

  // The camera and its projection for the world being drawn.
  Camera* worldCamera = nullptr;
  std::optional<Projector> projector;

  // Finds the world's items in drawing order, and their bounds; false: no camera shows the world.
  bool CollectWorld() {
    worldInk[0] = worldInk[1] = 1e300;
    worldInk[2] = worldInk[3] = -1e300;
    worldCamera = nullptr;
    projector.reset();
    // Without the render system there is no camera (and asking for the main one would make it).
    if (!world->FindSystem<RenderSystem>()) return false;
    Camera* cam = Camera::Main(*world);
    if (!cam) return false;
    worldCamera = cam;
    const Projector& project = projector.emplace(*cam, options.view);
    items_.clear();
    boxes_.clear();
    for (Scene* scene : world->LoadedScenes())  // the persistent scene included
      for (SceneObject* root : scene->roots) Collect(*root, project, false);
    if (RenderSystem* rs = world->FindSystem<RenderSystem>())
      for (ParticleSystem* ps : rs->PlayingParticles())
        if (ps->isActiveAndEnabled() && !ps->IsDestroying())
          items_.push_back({project(ps->transform().position()).z, 0, ps->Serial(), WorldItem::Effect, ps});
    for (const WorldItem& item : items_) AddItemInk(project, item);
    std::stable_sort(items_.begin(), items_.end(), [](const WorldItem& a, const WorldItem& b) {
      if (a.z != b.z) return a.z > b.z;
      if (a.order != b.order) return a.order < b.order;
      return a.serial < b.serial;
    });
    return true;
  }

  void DrawWorld() {
    if (CollectWorld()) PaintWorld();
  }

  // Draws the collected items, farthest first.
  void PaintWorld() {
    const Projector& project = *projector;
    Camera* cam = worldCamera;
    for (const WorldItem& item : items_) {
      if (item.kind != WorldItem::Box) FlushFaces();
      switch (item.kind) {
        case WorldItem::Box:
          DrawBox(*cam, *static_cast<Renderer*>(item.component), boxes_[item.box]);
          break;
        case WorldItem::SpriteQuad: DrawSpriteQuad(project, *static_cast<SpriteRenderer*>(item.component)); break;
        case WorldItem::Effect: DrawEffect(project, *static_cast<ParticleSystem*>(item.component)); break;
        case WorldItem::FreeText:
          DrawFreeText(project, *static_cast<TextBase*>(item.component));
          break;
        case WorldItem::WorldCanvas: {
          auto& canvas = *static_cast<Canvas*>(item.component);
          bool behind = false;
          for (const Vector3& corner : canvas.rectTransform().GetWorldCorners()) Project(project, corner, &behind);
          if (behind) break;
          DrawCanvas(canvas, [&project](Vector3 p) {
            const Vector3 s = project(p);
            return Vector2{s.x, s.y};
          });
          break;
        }
      }
    }
    FlushFaces();
  }

  void Draw(World& w, Picture& picture, double s) {
    world = &w;
    pictureSurface = static_cast<cairo_surface_t*>(picture.Surface());
    scale = s;
    screenHeight = w.Screen().height;
    screenWidth = w.Screen().width;
    pictureWidth = picture.width();
    pictureHeight = picture.height();
    ++frame;
    const ToScreen identity = [](Vector3 p) { return Vector2{p.x, p.y}; };
    UiSystem* ui = w.FindSystem<UiSystem>();
    std::vector<Canvas*> canvases;
    if (ui) canvases = ui->DrawOrder();
    // The world moves with the camera: a frame that shows it is drawn whole.
    const bool world_shown = w.FindSystem<RenderSystem>() && Camera::Main(w);
    marks.clear();
    if (!world_shown)
      for (Canvas* canvas : canvases) DrawCanvas(*canvas, identity, true);
    if (world_shown && !canvases.empty()) {
      DrawOverWorld(picture, canvases);
      return;
    }
    layerKept = false;
    lastWorldPicture = 0;
    const bool kept = !world_shown && picture.id() == lastPicture && scale == lastScale;
    damaged = kept && Damage(picture.width(), picture.height());
    if (!kept || damaged) {
      cr = cairo_create(static_cast<cairo_surface_t*>(picture.Surface()));
      if (damaged) {
        cairo_rectangle(cr, damage[0], damage[1], damage[2] - damage[0], damage[3] - damage[1]);
        cairo_clip(cr);
      }
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_paint(cr);
      if (world_shown) DrawWorld();
      for (Canvas* canvas : canvases) DrawCanvas(*canvas, identity);
      cairo_destroy(cr);
      cr = nullptr;
    }
    EndFrame(world_shown ? 0 : picture.id());
  }

  // Whole pixels covering the box, inside the picture.
  static cairo_rectangle_int_t PixelBox(double x0, double y0, double x1, double y1, int width, int height) {
    const int l = static_cast<int>(std::clamp(std::floor(x0), 0.0, static_cast<double>(width)));
    const int t = static_cast<int>(std::clamp(std::floor(y0), 0.0, static_cast<double>(height)));
    const int r = static_cast<int>(std::clamp(std::ceil(x1), 0.0, static_cast<double>(width)));
    const int b = static_cast<int>(std::clamp(std::ceil(y1), 0.0, static_cast<double>(height)));
    return {l, t, std::max(0, r - l), std::max(0, b - t)};
  }

  // Paints the source with the operator within the region's pixels only.
  void PaintRegion(const cairo_region_t* region, cairo_operator_t op) {
    const int n = cairo_region_num_rectangles(region);
    if (n == 0) return;
    cairo_save(cr);
    for (int i = 0; i < n; ++i) {
      cairo_rectangle_int_t box;
      cairo_region_get_rectangle(region, i, &box);
      cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    }
    cairo_clip(cr);
    cairo_set_operator(cr, op);
    cairo_paint(cr);
    cairo_restore(cr);
  }

  void EndFrame(uint64_t picture_id) {
    damaged = false;
    lastMarks.swap(marks);
    lastPicture = picture_id;
    lastScale = scale;
    world = nullptr;
    // Layouts of texts not drawn this frame are let go.
    std::erase_if(layouts, [this](auto& kv) {
      if (kv.second.used == frame) return false;
      g_object_unref(kv.second.layout);
      return true;
    });
  }

  // --- The UI over the world ---
  // The world is drawn whole every frame, but the UI over it is kept in a layer of its own, where only
  // the area whose graphics changed is drawn again (the marks as for a kept picture); the layer is then
  // laid over the world within the bounds of what the UI shows.
  cairo_surface_t* layer = nullptr;
  bool layerKept = false;  // the layer holds the last frame's UI at this scale and size
  uint64_t lastWorldPicture = 0;       // the picture last drawn with the UI over the world
  cairo_rectangle_int_t lastShown{};  // and the world's bounds in it

  void DrawOverWorld(Picture& picture, const std::vector<Canvas*>& canvases) {
    const ToScreen identity = [](Vector3 p) { return Vector2{p.x, p.y}; };
    const int width = picture.width(), height = picture.height();
    if (layer && (cairo_image_surface_get_width(layer) != width || cairo_image_surface_get_height(layer) != height)) {
      cairo_surface_destroy(layer);
      layer = nullptr;
    }
    if (!layer) {
      layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
      layerKept = false;
    }
    for (Canvas* canvas : canvases) DrawCanvas(*canvas, identity, true);
    const bool kept = layerKept && scale == lastScale;
    damaged = kept && Damage(width, height);
    // Outside the world the picture drawn last holds the layer over black: there only what the world
    // covered then, or what changed in the layer, is laid again.
    const cairo_rectangle_int_t whole{0, 0, width, height};
    cairo_region_t* stale = cairo_region_create();
    if (!kept || picture.id() != lastWorldPicture) {
      cairo_region_union_rectangle(stale, &whole);
    } else {
      cairo_region_union_rectangle(stale, &lastShown);
      if (damaged) {
        const cairo_rectangle_int_t box = PixelBox(damage[0], damage[1], damage[2], damage[3], width, height);
        cairo_region_union_rectangle(stale, &box);
      }
    }
    if (!kept || damaged) {
      cr = cairo_create(layer);
      if (damaged) {
        cairo_rectangle(cr, damage[0], damage[1], damage[2] - damage[0], damage[3] - damage[1]);
        cairo_clip(cr);
      }
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      cairo_paint(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      for (Canvas* canvas : canvases) DrawCanvas(*canvas, identity);
      cairo_destroy(cr);
      cairo_surface_flush(layer);
    }
    damaged = false;
    layerKept = true;
    cr = cairo_create(static_cast<cairo_surface_t*>(picture.Surface()));
    // The world over black, cleared only within its own bounds: outside them it leaves black.
    CollectWorld();
    const cairo_rectangle_int_t shown = WorldBounds(width, height);
    if (shown.width > 0 && shown.height > 0) {
      cairo_save(cr);
      cairo_rectangle(cr, shown.x, shown.y, shown.width, shown.height);
      cairo_clip(cr);
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
      PaintWorld();
    }
    // Only where the UI has graphics that show can the layer hold anything. Over the world it is
    // laid on; elsewhere the picture is black, and the layer over black is the layer itself, so it is
    // copied; what is left is black.
    cairo_region_t* ink = cairo_region_create();
    for (const Mark& m : marks) {
      if (!m.shows) continue;
      const cairo_rectangle_int_t box = PixelBox(m.x0, m.y0, m.x1, m.y1, width, height);
      if (box.width > 0 && box.height > 0) cairo_region_union_rectangle(ink, &box);
    }
    cairo_region_t* over = cairo_region_copy(ink);
    cairo_region_intersect_rectangle(over, &shown);
    cairo_region_t* copied = ink;  // the layer's ink outside the world
    cairo_region_subtract_rectangle(copied, &shown);
    cairo_region_t* black = cairo_region_copy(stale);
    cairo_region_subtract_rectangle(black, &shown);
    cairo_region_subtract(black, copied);
    cairo_region_intersect(copied, stale);
    cairo_region_destroy(stale);
    lastWorldPicture = picture.id();
    lastShown = shown;
    cairo_set_source_surface(cr, layer, 0, 0);
    PaintRegion(over, CAIRO_OPERATOR_OVER);
    PaintRegion(copied, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, 0, 0, 0);
    PaintRegion(black, CAIRO_OPERATOR_SOURCE);
    cairo_region_destroy(over);
    cairo_region_destroy(copied);
    cairo_region_destroy(black);
    cairo_destroy(cr);
    cr = nullptr;
    EndFrame(0);
  }
};

Painter::Painter(PainterOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}
Painter::~Painter() = default;

PictureExtent Painter::PictureSize(World& world, double scale) {
  const ScreenState& s = world.Screen();
  return {std::max(1, static_cast<int>(std::lround(s.width * scale))),
          std::max(1, static_cast<int>(std::lround(s.height * scale)))};
}

void Painter::Draw(World& world, Picture& picture, double scale) { impl_->Draw(world, picture, scale); }

Picture Painter::Draw(World& world, double scale) {
  const PictureExtent size = PictureSize(world, scale);
  Picture picture(size.width, size.height);
  Draw(world, picture, scale);
  return picture;
}

int64_t Painter::LayoutsMade() const { return impl_->layoutsMade; }

uint32_t Painter::Fnv1a(std::string_view text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

Color Painter::PlaceholderColor(std::string_view sprite_name) {
  return HsvToRgb(static_cast<float>(Fnv1a(sprite_name) % 360), 0.45f, 0.85f);
}

std::string Painter::ResolvedFamily(std::string_view family) {
  PangoFontMap* map = pango_cairo_font_map_get_default();
  PangoContext* ctx = pango_font_map_create_context(map);
  PangoFontDescription* fd = pango_font_description_new();
  pango_font_description_set_family(fd, std::string(family).c_str());
  pango_font_description_set_absolute_size(fd, 12 * PANGO_SCALE);
  std::string out;
  if (PangoFont* font = pango_font_map_load_font(map, ctx, fd)) {
    PangoFontDescription* got = pango_font_describe(font);
    if (const char* f = pango_font_description_get_family(got)) out = f;
    pango_font_description_free(got);
    g_object_unref(font);
  }
  pango_font_description_free(fd);
  g_object_unref(ctx);
  return out;
}

}  // namespace eng
