#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The eight lens boxes and what the entry does to their values: keypad codes,
// sign rules, the sphere's sign reversal and the transposition of a lens.
namespace entry {

enum class LensBox { SphereL, CylinderL, AxisL, AddL, SphereR, CylinderR, AxisR, AddR };
enum class LensField { Sphere = 0, Cylinder = 1, Axis = 2, Add = 3 }; // also the star index

inline bool isLeft(LensBox box)
{
    return static_cast<int>(box) < 4;
}
inline LensField fieldOf(LensBox box)
{
    return static_cast<LensField>(static_cast<int>(box) % 4);
}
inline LensBox boxOf(LensField field, bool left)
{
    return static_cast<LensBox>(static_cast<int>(field) + (left ? 0 : 4));
}
// The same field of the other lens.
inline LensBox twinOf(LensBox box)
{
    return boxOf(fieldOf(box), !isLeft(box));
}

// "LSphere", "RCyl", ... as the keypad's LastFieldEntered holds them.
QString fieldCode(LensBox box);

// The sign rules of a click in one step: a plus cylinder gets a "-" in front
// (minus rule), an add becomes its absolute value as "##.00" (plus rule). Other
// fields, a rule off or a value too large for a number keep the text.
QString signRuleText(LensField field, const QString& text, bool addMinus, bool addPlus);

// The sphere with its sign reversed, "###.#0"; nullopt for an empty sphere.
std::optional<QString> reversedSphere(QStringView sphere);

struct Transposed {
    QString sphere, cylinder, axis;
};
// The lens at the opposite cylinder sign: sphere + cylinder, -cylinder, axis + 90
// (less 180 from 180 up); nullopt for an empty sphere. In floating point, so an
// axis of any length transposes; a value beyond any number keeps its text.
std::optional<Transposed> transpose(QStringView sphere, QStringView cylinder, QStringView axis);
// The first of sphere, cylinder and axis holding text but no number, which would
// transpose to a value nobody entered; nullopt when all are numbers or empty.
std::optional<LensField> notTransposable(QStringView sphere, QStringView cylinder, QStringView axis);

} // namespace entry
