// Plain text for the user, without an icon.
#pragma once

#include "MessageWindow.h"

class winShowText : public MessageWindow {
    Q_OBJECT
public:
    winShowText();
};
