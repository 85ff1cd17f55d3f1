// How the nav bar looks: its template, its button's and its pager's, and the buttons the main menu shows.
//
//   layers.Add({"NavScreens", LayerType::Panel, tabs});
//   layers.Add({"Bar", LayerType::Panel}).Screens.Add({.Template = NavBarTemplate("NavScreens")});
#pragma once

#include <string>
#include <vector>

#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_settings.h"

namespace popcomb::Ombrelix {

// Five tabs (shop, events, home, ranks, team) and then settings.
std::vector<NavButtonData> DefaultNavButtons();
// The bar, over the tab pages of the frame's layer `tabLayerName`.
ScreenTemplate NavBarTemplate(std::string tabLayerName, std::vector<NavButtonData> buttons = DefaultNavButtons());
void BuildNavButton(Ref<Node> root);
void BuildNavPager(Ref<Node> root);

}  // namespace popcomb::Ombrelix
