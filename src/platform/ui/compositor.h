#pragma once

#include <functional>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/color.h"
#include "platform/gfx/rect.h"
#include "platform/ui/chrome_painter.h"
#include "platform/ui/layer_look.h"

namespace platform {

// A piece of a layer that changes on its own, such as a push button: when only its look
// changes, only its rectangle is composed again.
struct LayerPart {
  Rect rect;
  ButtonLook look;
  friend bool operator==(const LayerPart&, const LayerPart&) = default;
};

// One thing on the desktop, back to front: a window, a dialog, an open pop-up, the icon.
struct Layer {
  const void* id = nullptr;  // the same object from one composing to the next
  Rect bounds;               // every pixel it paints, in desktop coordinates
  Rect opaque;               // pixels it paints whatever lies below (may be empty)
  LayerLook look;            // what else its pixels depend on; a change composes `bounds` again
  std::vector<LayerPart> parts;
  Rect content_changed;  // its own content written since the last composing (desktop coordinates)
  std::function<void(ChromePainter&)> paint;  // paints it, limited to the painter's clip
};

// Keeps the composed desktop picture and brings it up to date by composing again only the
// rectangles where a layer appeared, went, moved, changed its look or had its content written;
// inside each, layers wholly hidden under an opaque one are left out.
class Compositor {
 public:
  Compositor(Bitmap& picture, Color background) : picture_(picture), background_(background) {}

  // Composes `layers` (back to front) where they differ from the last time; returns the
  // rectangles of the picture that were composed again.
  const std::vector<Rect>& Compose(const std::vector<Layer>& layers);
  // The next Compose composes the whole picture.
  void ComposeAllNextTime() { everything_ = true; }
  const std::vector<Rect>& changes() const { return changes_; }

 private:
  struct Remembered {
    const void* id;
    Rect bounds;
    LayerLook look;
    std::vector<LayerPart> parts;
  };

  void FindChanges(const std::vector<Layer>& layers);
  void AddChange(const Rect& r);
  void ComposeArea(const std::vector<Layer>& layers, const Rect& area, std::size_t below);

  Bitmap& picture_;
  Color background_;
  std::vector<Remembered> previous_;
  std::vector<Rect> changes_;
  bool everything_ = true;
};

}  // namespace platform
