// How the runner names nodes: by the node's own name, and a panel's elements as
// "PanelName/field", so scripts stay stable while layouts change.
#pragma once

#include <string>
#include <string_view>

#include "platform/node.h"
#include "platform/scene.h"

namespace ww {

std::string RunnerName(const Node& node);

// The shown, tappable node of that runner name, or null.
const Node* FindTappable(const Scene& scene, std::string_view name);
// A node with that runner name (interface first, then world), shown in the hierarchy unless
// `shownOnly` is false.
const Node* FindNamed(const Scene& scene, std::string_view name, bool shownOnly = true);

}  // namespace ww
