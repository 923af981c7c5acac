// Opens a panel above every panel already open on its layer, whatever order the layer's
// panels were made in: the collection's panels open from one another.
#pragma once

#include "ui/panel.h"

namespace ww {

inline void ShowOnTop(Panel& panel) {
    if (!panel.Shown()) panel.SetAsLastSibling();
    panel.Show();
}

}  // namespace ww
