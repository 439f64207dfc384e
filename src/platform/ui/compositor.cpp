#include "platform/ui/compositor.h"

#include <algorithm>
#include <cstddef>

namespace platform {
namespace {

// Two rectangles that overlap or touch are composed as one.
bool Meets(const Rect& a, const Rect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The parts of `r` outside `hole`: up to four bands, above, below, left and right of it.
std::vector<Rect> Outside(const Rect& r, const Rect& hole) {
  const Rect inner = r.Intersect(hole);
  if (inner.IsEmpty()) return {r};
  std::vector<Rect> bands = {
      Rect{r.left, r.top, r.right, inner.top},
      Rect{r.left, inner.bottom, r.right, r.bottom},
      Rect{r.left, inner.top, inner.left, inner.bottom},
      Rect{inner.right, inner.top, r.right, inner.bottom},
  };
  std::erase_if(bands, [](const Rect& band) { return band.IsEmpty(); });
  return bands;
}

}  // namespace

const std::vector<Rect>& Compositor::Compose(const std::vector<Layer>& layers) {
  changes_.clear();
  FindChanges(layers);
  for (const Rect& change : changes_) ComposeArea(layers, change, layers.size());
  previous_.clear();
  for (const Layer& layer : layers) {
    previous_.push_back(Remembered{layer.id, layer.bounds, layer.look, layer.parts});
  }
  return changes_;
}

void Compositor::FindChanges(const std::vector<Layer>& layers) {
  if (everything_) {
    everything_ = false;
    AddChange(picture_.bounds());
    return;
  }
  // Once the stacks differ, everything above differs too: a layer came, went or moved in the
  // order, which changes what covers what.
  bool diverged = false;
  for (std::size_t i = 0; i < std::max(layers.size(), previous_.size()); ++i) {
    const Remembered* before = i < previous_.size() ? &previous_[i] : nullptr;
    const Layer* now = i < layers.size() ? &layers[i] : nullptr;
    diverged = diverged || before == nullptr || now == nullptr || before->id != now->id;
    if (diverged || before->bounds != now->bounds || before->look != now->look ||
        before->parts.size() != now->parts.size()) {
      if (before != nullptr) AddChange(before->bounds);
      if (now != nullptr) AddChange(now->bounds);
      continue;
    }
    for (std::size_t p = 0; p < now->parts.size(); ++p) {
      if (before->parts[p] == now->parts[p]) continue;
      AddChange(before->parts[p].rect);
      AddChange(now->parts[p].rect);
    }
    AddChange(now->content_changed);
  }
}

void Compositor::AddChange(const Rect& r) {
  Rect merged = r.Intersect(picture_.bounds());
  if (merged.IsEmpty()) return;
  // Merging may make a rectangle meet others it did not before, so go round until none does.
  for (bool grew = true; grew;) {
    grew = false;
    for (auto it = changes_.begin(); it != changes_.end(); ++it) {
      if (Meets(*it, merged)) {
        merged = merged.Union(*it);
        changes_.erase(it);
        grew = true;
        break;
      }
    }
  }
  changes_.push_back(merged);
}

// Composes the layers below index `below` into `area`. Under the topmost layer whose opaque part
// meets the area nothing shows, so only the bands around that part need the layers beneath.
void Compositor::ComposeArea(const std::vector<Layer>& layers, const Rect& area,
                             std::size_t below) {
  std::size_t from = 0;
  std::size_t top = below;
  while (top > 0 && layers[top - 1].opaque.Intersect(area).IsEmpty()) --top;
  if (top == 0) {
    picture_.FillRect(area, background_);
  } else {
    from = top - 1;
    for (const Rect& band : Outside(area, layers[from].opaque)) ComposeArea(layers, band, from);
  }
  for (std::size_t i = from; i < below; ++i) {
    if (layers[i].bounds.Intersect(area).IsEmpty()) continue;
    ChromePainter painter(picture_, area);
    layers[i].paint(painter);
  }
}

}  // namespace platform
