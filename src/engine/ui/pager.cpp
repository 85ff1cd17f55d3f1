/*
 * Shows one page at a time by moving a strip of equally wide pages sideways. Arrange gives each
 * page the view's width. During a drag OnDrag moves the strip and OnFrame tracks its speed;
 * OnDragEnd then picks a page for SetPage, whose animated form leaves the movement to OnFrame.
 * Starting a drag ends a snap, and SetPage ends a drag, so the two do not move the strip at once.
 */
#include "engine/ui/pager.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace popcomb {

int Pager::PageCount() const {
  if (!content) return 0;
  int count = 0;
  for (const auto& page : content->node->ChildView()) {
    if (page->IsActiveSelf() && page->Get<RectTransform>()) ++count;
  }
  return count;
}

float Pager::PageWidth() const {
  const Ref<RectTransform> view = RectOf(node);
  return view ? view->Size().x : 0;
}

void Pager::SetPage(int page, bool isAnimated) {
  // Without pages the upper bound would be -1, below the lower one, which std::clamp does not
  // allow; the inner max keeps it at 0.
  page = std::clamp(page, 0, std::max(0, PageCount() - 1));
  ChangePage(page);
  _isDragging = false;
  if (!content) return;
  if (isAnimated) {
    _isSnapping = true;
    return;
  }
  _isSnapping = false;
  _velocity = 0;
  content->SetAnchoredX(OffsetOf(page));
}

bool Pager::WantsDrag(Vec2 movement) const {
  return isDraggable && content && std::abs(movement.x) > std::abs(movement.y);
}

void Pager::OnDragBegin(const PointerEvent& event) {
  _isDragging = true;
  _isSnapping = false;
  // Counted from where the press began, so the strip also makes up the distance covered before the
  // drag was recognised.
  _dragStartPointer = event.pressPosition.x;
  _dragStartOffset = content->AnchoredPosition().x;
  _lastOffset = _dragStartOffset;
  _dragSpeed = 0;
  OnDrag(event);
}

void Pager::OnDrag(const PointerEvent& event) {
  float offset = _dragStartOffset + event.position.x - _dragStartPointer;
  // Beyond the first and last pages it follows at half the pace.
  const float first = 0;
  const float last = OffsetOf(std::max(0, PageCount() - 1));
  if (offset > first) offset = first + (offset - first) * 0.5F;
  if (offset < last) offset = last + (offset - last) * 0.5F;
  content->SetAnchoredX(offset);
}

void Pager::OnDragEnd(const PointerEvent& /*event*/) {
  _isDragging = false;
  const float width = PageWidth();
  if (width <= 0) return;
  const float offset = content->AnchoredPosition().x;
  const float moved = offset - OffsetOf(_page);
  int target = _page;
  // The strip moves left, to negative offsets, for the next page. In a view 1000 wide, a slow drag
  // of -600 goes on to it and one of -400 returns. The target may lie outside the pages, as
  // SetPage clamps it.
  if (_dragSpeed <= -flickSpeed || moved < -width / 2) target = _page + 1;
  if (_dragSpeed >= flickSpeed || moved > width / 2) target = _page - 1;
  // A long drag may have crossed several pages; the nearest one wins unless it was flicked.
  if (std::abs(moved) > width) target = RoundToInt(-offset / width);
  SetPage(target);
}

void Pager::Arrange(const Rect& ownRect) {
  if (!content) return;
  const float width = ownRect.Width();
  int index = 0;
  for (const auto& page : content->node->ChildView()) {
    const Ref<RectTransform> rect = page->Get<RectTransform>();
    if (!page->IsActiveSelf() || !rect) continue;
    rect->SetAnchors({{0, 0}, {0, 1}, {0, 0.5F}});
    rect->SetSizeDelta({width, 0});
    rect->SetAnchoredPosition({width * static_cast<float>(index), 0});
    ++index;
  }
  content->SetAnchors({{0, 0}, {0, 1}, {0, 0.5F}});
  content->SetSizeDelta({width * static_cast<float>(index), 0});
  // Puts the current page back in place after the width has changed. At other times the offset is
  // left to the drag or the snap.
  if (IsSettled()) content->SetAnchoredX(OffsetOf(_page));
}

void Pager::OnFrame() {
  if (!content) return;
  const float delta = Time::RealDelta();
  if (delta <= 0) return;
  const float offset = content->AnchoredPosition().x;
  if (_isDragging) {
    // Smoothed over several frames: a frame of 0.02 s moves the speed a fifth of the way to the
    // latest one. Holding still before letting go lowers it, so that no longer counts as a flick.
    _dragSpeed = Mix(_dragSpeed, (offset - _lastOffset) / delta, std::min(1.0F, delta * 10));
    _lastOffset = offset;
    return;
  }
  if (!_isSnapping) return;
  // A critically damped spring onto the page.
  const float target = OffsetOf(_page);
  const float omega = 2 / std::max(0.0001F, snapSeconds);
  const float x = omega * delta;
  // Approximates exp(-x) and stays between 0 and 1, so a long frame does not make the spring blow
  // up.
  const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
  const float change = offset - target;
  const float temp = (_velocity + omega * change) * delta;
  _velocity = (_velocity - omega * temp) * decay;
  float next = target + (change + temp) * decay;
  // Ends within half a unit of the page, or as soon as the step would cross it, so the strip does
  // not overshoot.
  if (std::abs(next - target) < 0.5F || (change > 0) != (next - target > 0)) {
    next = target;
    _velocity = 0;
    _isSnapping = false;
  }
  content->SetAnchoredX(next);
}

void Pager::ChangePage(int page) {
  if (page == _page) return;
  // Set before the call, so a listener that reads the page sees the new one.
  _page = page;
  onPageChanged(page);
}

}  // namespace popcomb
