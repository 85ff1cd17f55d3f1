// Pages side by side, one the width of the view at a time, that snap into place after a swipe: the nav bar's tab
// pages. It takes sideways drags that begin inside a page's own vertical scroll views. The node is the viewport;
// the pages are the children of `content`, which the pager lays out.
//
//   auto pager = NewPager(root, Anchors::Stretch());
//   pager->onPageChanged.Add(this, [this](int page) { SelectTab(page); });
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/layout_driver.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace popcomb {

class RectTransform;

class Pager final : public Component, public DragHandler, public LayoutDriver {
 public:
  Ref<RectTransform> content;
  // Off: swipes do nothing, but SetPage still turns the page.
  bool isDraggable = true;
  // About how long the snap to a page takes.
  float snapSeconds = 0.12F;
  // A swipe faster than this (screen units a second) turns the page whatever distance it covered.
  float flickSpeed = 800;
  // Raised when the page it is showing or snapping to changes.
  Event<int> onPageChanged;

  int Page() const { return _page; }
  int PageCount() const;
  void SetPage(int page, bool isAnimated = true);
  bool IsSettled() const { return !_isDragging && !_isSnapping; }

  void OnAttach() override { detail::NoteParts(node); }
  void OnDetach() override { detail::NoteParts(node); }
  bool WantsDrag(Vec2 movement) const override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void Arrange(const Rect& ownRect) override;
  void OnFrame() override;

 private:
  float PageWidth() const;
  float OffsetOf(int page) const { return -PageWidth() * static_cast<float>(page); }
  void ChangePage(int page);

  int _page = 0;
  bool _isDragging = false;
  bool _isSnapping = false;
  float _velocity = 0;
  float _dragStartPointer = 0;
  float _dragStartOffset = 0;
  float _lastOffset = 0;
  float _dragSpeed = 0;
};

}  // namespace popcomb
