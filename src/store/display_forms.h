#pragma once

#include <QString>

// How a stored value comes back into a lens box: spheres, cylinders and adds
// "##.00" right-aligned in six places, axes "##0" in three. A value wider than
// its places keeps all its digits, so what is saved back reads as the same
// number (a row of "*" would read as 0).
QString displayLensText(double value);
QString displayAxisText(double value);
// The same without the blanks that align them: what a saved field holds.
QString displayLensValue(double value);
QString displayAxisValue(double value);
