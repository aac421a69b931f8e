#pragma once

#include <QPixmap>
#include <QSize>

// The About window's two pictures, drawn rather than shipped as image files:
// a woman reading with her new glasses, a carpenter with his saw.
QPixmap drawLadyPortrait(QSize size);
QPixmap drawManPortrait(QSize size);
