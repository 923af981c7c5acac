/*
 * Builds each runner name afresh from a node's ancestors and searches by comparing the results, so
 * renaming or reparenting a node changes what finds it.
 */
#include "platform/node_names.h"

#include "platform/ui_events.h"

namespace ww {
namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
    // The size check comes first because the unsigned subtraction would wrap for a longer tail and
    // make substr throw.
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

const Node* FindUnder(const Node& root, std::string_view name, bool shownOnly) {
    // A hidden node cuts off its whole branch, children included.
    if (shownOnly && !root.Shown()) return nullptr;
    if (RunnerName(root) == name) return &root;
    for (const auto& child : root.Children())
        if (const Node* found = FindUnder(*child, name, shownOnly)) return found;
    return nullptr;
}

}  // namespace

std::string RunnerName(const Node& node) {
    // The nearest panel wins and levels between are dropped: Icon in Row in ShopPanel gives
    // "ShopPanel/Icon".
    for (const Node* at = node.Parent(); at; at = at->Parent())
        if (at != &node && EndsWith(at->Name(), "Panel")) return at->Name() + "/" + node.Name();
    return node.Name();
}

const Node* FindTappable(const Scene& scene, std::string_view name) {
    for (const Node* node : TappableNodes(scene))
        if (RunnerName(*node) == name) return node;
    return nullptr;
}

const Node* FindNamed(const Scene& scene, std::string_view name, bool shownOnly) {
    if (const Node* found = FindUnder(scene.Canvas(), name, shownOnly)) return found;
    return FindUnder(scene.World(), name, shownOnly);
}

}  // namespace ww
