// An explanation for the user, with the note icon.
#pragma once

#include "MessageWindow.h"

class winExplain : public MessageWindow {
    Q_OBJECT
public:
    winExplain();
};
