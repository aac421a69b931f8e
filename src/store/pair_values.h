#pragma once

#include <QString>

#include <array>
#include <cstddef>

// The twelve marks of a pair, in the one order every copy of them keeps.
enum class PairMark {
    Sunglasses,
    Reading,
    Scratched,
    Progressive,
    BiTrifocal,
    Male,
    Female,
    Either,
    Child,
    Small,
    Medium,
    Large
};
inline constexpr std::size_t kPairMarks = 12;

// One pair as the entry screen holds it: the texts of its lens boxes, the PD
// box, the marks, and what is written beside them.
struct PairValues {
    QString InventoryNr;
    QString LeftSphere, LeftCylinder, LeftAxis, LeftADD;
    QString RightSphere, RightCylinder, RightAxis, RightADD;
    QString LeftPD, RightPD, pd; // as the instrument read them
    QString PD; // the PD box
    std::array<bool, kPairMarks> marks {};
    QString Comment, Initials, RejectedNr;

    // The eight lens texts in the entry's box order: the left sphere,
    // cylinder, axis and add, then the right.
    QString& lens(std::size_t box) { return this->*kLensTexts[box]; }
    const QString& lens(std::size_t box) const { return this->*kLensTexts[box]; }
    // A sphere box holds a text: the screen holds a pair, a reading to print.
    bool sphereShown() const { return !LeftSphere.isEmpty() || !RightSphere.isEmpty(); }
    bool& mark(PairMark m) { return marks[static_cast<std::size_t>(m)]; }
    bool mark(PairMark m) const { return marks[static_cast<std::size_t>(m)]; }
    static constexpr QString PairValues::*kLensTexts[8]
        = { &PairValues::LeftSphere, &PairValues::LeftCylinder, &PairValues::LeftAxis, &PairValues::LeftADD,
              &PairValues::RightSphere, &PairValues::RightCylinder, &PairValues::RightAxis, &PairValues::RightADD };
    friend bool operator==(const PairValues&, const PairValues&) = default;
};
