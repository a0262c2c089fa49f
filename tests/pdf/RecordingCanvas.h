// A PageCanvas that records every call with the colour, font and pen in
// force, so tests can check what a page draws, where and in which colour.
#pragma once

#include "PageCanvas.h"

#include <string>
#include <vector>

// One recorded call, together with the colour, font and pen in force when it was made.
struct DrawCall {
    enum Kind { Fill, Line, Text } kind;
    // A Line stores its end point in width and height, and a Text call records 0 for both.
    double x = 0, y = 0, width = 0, height = 0; // Line: width/height hold x2/y2
    std::string text;
    Rgb colour;
    std::string family;
    double fontSize = 0;
    double penWidth = 0;
};

class RecordingCanvas final : public PageCanvas {
public:
    // The setters only change the current state and record nothing.
    void SetColour(Rgb colour) override { colour_ = colour; }
    void SetPenWidth(double width) override { pen_ = width; }
    void SetFont(const std::string& family, double size) override
    {
        family_ = family;
        size_ = size;
    }
    void FillRect(double x, double y, double width, double height) override
    {
        calls.push_back(make(DrawCall::Fill, x, y, width, height, {}));
    }
    void Line(double x1, double y1, double x2, double y2) override
    {
        calls.push_back(make(DrawCall::Line, x1, y1, x2, y2, {}));
    }
    void Text(double x, double baselineY, const std::string& utf8) override
    {
        calls.push_back(make(DrawCall::Text, x, baselineY, 0, 0, utf8));
    }

    std::vector<DrawCall> calls;

    // Returns copies of the calls of one kind, in the order they were drawn.
    std::vector<DrawCall> Of(DrawCall::Kind kind) const
    {
        std::vector<DrawCall> result;
        for (const DrawCall& call : calls)
            if (call.kind == kind)
                result.push_back(call);
        return result;
    }

private:
    // Copies the current colour, font family, size and pen width into each call, so later setters
    // leave earlier records unchanged.
    DrawCall make(DrawCall::Kind kind, double x, double y, double w, double h, std::string text) const
    {
        return { kind, x, y, w, h, std::move(text), colour_, family_, size_, pen_ };
    }
    Rgb colour_;
    std::string family_;
    double size_ = 0;
    double pen_ = 0;
};
