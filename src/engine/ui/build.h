// Short ways to build interface nodes in view code. Each makes a child node on the interface layer with its
// rectangle, and returns its main component (or the node, for a plain panel).
//
//   auto canvas = NewCanvas("Main UI", 10);
//   auto panel = NewPanel(canvas->node, Anchors::Stretch());
//   auto title = NewLabel(panel, "Settings", Anchors::StretchTop(), {0, 140}, {0, -40});
//   auto close = NewButton(panel, "Close", Anchors::TopRight(), {120, 120}, {-30, -30});
#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/ui/anchors.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace popcomb {

// On the screen unless `parent` puts it elsewhere; set isOnScreen to false for a canvas in the world.
Ref<Canvas> NewCanvas(std::string name, int sortingOrder = 0, Ref<Node> parent = {});

// `size` is the size for anchors that meet, and what is added to the parent's span for anchors that stretch.
Ref<Node> NewPanel(Ref<Node> parent, const Anchors& anchors, Vec2 size = Vec2(0), Vec2 position = Vec2(0),
                   std::string name = "Panel");
Ref<Image> NewImage(Ref<Node> parent, Sprite sprite, const Anchors& anchors, Vec2 size = Vec2(0),
                    Vec2 position = Vec2(0));
// A plain rectangle of one colour.
Ref<Image> NewBox(Ref<Node> parent, Color color, const Anchors& anchors, Vec2 size = Vec2(0), Vec2 position = Vec2(0));
Ref<Label> NewLabel(Ref<Node> parent, std::string text, const Anchors& anchors, Vec2 size = Vec2(0),
                    Vec2 position = Vec2(0));
// The node is named `name`; the kit gives it its pictures and labels.
Ref<Button> NewButton(Ref<Node> parent, std::string name, const Anchors& anchors, Vec2 size, Vec2 position = Vec2(0));
// The content starts as wide as the view (vertical) or as high (horizontal); give it a column or a row that fits.
Ref<ScrollView> NewScrollView(Ref<Node> parent, const Anchors& anchors, Vec2 size = Vec2(0), bool isVertical = true);
// Add the pages to its content.
Ref<Pager> NewPager(Ref<Node> parent, const Anchors& anchors, Vec2 size = Vec2(0));

}  // namespace popcomb
