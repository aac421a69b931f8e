#pragma once

#include <QString>

// How a stored value comes back into a lens box and a saved field: spheres,
// cylinders and adds "##.00", axes "##0".
QString displayLensValue(double value);
QString displayAxisValue(double value);
