#pragma once

#include <vector>

#include "runtime/paint/PaintCanvas.hpp"

namespace tessera {

// Pieces that several sprites share, so the whole game keeps one look.

struct GridCell {
    int col = 0;
    int row = 0;
};

// A polyomino of square cells with rounded outer corners; concave corners stay sharp.
Shape PolyominoShape(const std::vector<GridCell>& cells, double left, double top, double cell,
                     double radius);

// A polyomino in the look of the game's blocks: coloured body, dark rim, a soft bevel per cell.
void PaintBlock(Canvas& canvas, const std::vector<GridCell>& cells, double left, double top,
                double cell, Rgba colour);

// The bevel that lights one block cell: bright top, faint shade at the bottom.
void PaintCellBevel(Canvas& canvas, double left, double top, double cell);

// How far a pressed button's face sinks.
double PressedShift(double lip);

// A raised button: soft shadow, a darker lip under the face and the face lit from above.
// Pressed, the face is darker and sinks by PressedShift(lip) onto its lip.
void PaintRaisedButton(Canvas& canvas, const Shape& face, Rgba colour, bool pressed, double lip);

// Icons, centred on (cx, cy) and about `size` across.
Shape BackArrow(double cx, double cy, double size, double stroke);
Shape Cross(double cx, double cy, double size, double stroke);
Shape PlayTriangle(double cx, double cy, double size);
Shape Speaker(double cx, double cy, double size);
Shape SpeakerWaves(double cx, double cy, double size, double stroke);
Shape LightBulb(double cx, double cy, double size);
// A circular arrow turning anticlockwise, its head at the top.
Shape TurnArrow(double cx, double cy, double size, double stroke);

// A padlock whose keyhole is cut out, so what lies below shows through it.
void PaintPadlock(Canvas& canvas, double cx, double cy, double size, Rgba colour);

}  // namespace tessera
