#pragma once

#include <QString>

// The four label styles of the options.
enum class LabelStyle { Detailed, Brief, BriefOnly, Lens };

// The texts of one lens's boxes as shown.
struct LensBoxes {
    QString sphere, cylinder, axis, add;
};

// What a label prints of one lens: the column texts of its text lines and the
// bar fields its bar code is built of.
struct LensLabelValues {
    QString SphereText, CylinderText, AxisText, AddText;
    QString SphereBar, CylinderBar, AxisBar, AddBar;
};

struct PairLabelValues {
    LensLabelValues L, R;
};

// `addShown`: the pair has a multifocal add, so the add box is printed and
// encoded (both a bifocal and a progressive pair have one).
LensLabelValues lensLabelValues(const LensBoxes& boxes, bool addShown, LabelStyle style);
