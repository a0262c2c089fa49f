// A logic error found by the program's own checks, with the stop icon.
#pragma once

#include "MessageWindow.h"

class winLogicError : public MessageWindow {
    Q_OBJECT
public:
    winLogicError();
};
