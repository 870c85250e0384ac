#pragma once

namespace kestrova {

struct TemplateNode;

/// What painting a package from the network may take. A few small numbers in a few nodes could otherwise ask for
/// gigabytes of pixels, or for minutes of drawing.
class PaintBudget {
public:
    /// Books a template, and switches off its `cache`, whose pictures could have any size. Throws `ClipError` when the
    /// budget is spent.
    void admit(TemplateNode& node, double outerScale = 1);

private:
    double _pixels = 0;
    double _drawing = 0;
    double _textBytes = 0;
    int _masks = 0;
};

} // namespace kestrova
