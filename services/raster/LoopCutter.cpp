/*
 * Tests each new piece of the parallel against the bend's earlier pieces before adding it; the
 * vertex count kept with a piece lets the output be rolled back to a crossing on it.
 */
#include "services/raster/LoopCutter.h"

namespace evo::raster {

void TLoopCutter::RunTo(TVector end) {
  if (FExpectsLoop) CutLoop(end);
  if (FCount == FPieces.size()) EndBend();
  FPieces[FCount++] = {FOutput.LastPoint(), end - FOutput.LastPoint(), FOutput.VertexCount()};
  FOutput.Add(end);
}

void TLoopCutter::CutLoop(TVector end) {
  const TVector start = FOutput.LastPoint();
  const TVector span = end - start;
  // Newest first and on past a crossing, so the earliest piece crossed decides.
  for (size_t i = FCount; i-- > 0;) {
    TPiece& piece = FPieces[i];
    // Parallel spans give zero, which also ends the search, so the divisions below never meet it.
    const double turn = Cross(piece.Span, span);
    // After half a turn the contour itself may have come round to cross its path.
    if (!(turn * FOffset < 0)) return;

    const double alongPiece = Cross(start - piece.Start, span) / turn;
    const double alongLine = Cross(start - piece.Start, piece.Span) / turn;
    if (alongPiece >= 0 && alongPiece <= 1 && alongLine >= 0 && alongLine <= 1) {
      piece.Span = piece.Span * alongPiece;
      FOutput.Truncate(piece.VertexCount);
      FOutput.Add(piece.Start + piece.Span);
      FCount = i + 1;
    }
  }
}

}  // namespace evo::raster
