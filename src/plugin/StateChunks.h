// The saved state: a 32-bit version, then chunks of a 32-bit id, a 64-bit size and the data, all little-endian.

#pragma once

namespace evo {

class TShaperSettings;
class TStream;

/// Writes the state, 173 bytes, at the stream's position.
void SaveState(TStream& stream, const TShaperSettings& settings);

/// Reads from the stream's position to its end, or to the first header that makes no sense. Answers false, with nothing
/// changed, when there is no version or a newer one. Each chunk takes effect only once it has been read whole, so that
/// a stream that throws inside one leaves its parameters as they were rather than cleared.
bool LoadState(TStream& stream, TShaperSettings& settings);

}  // namespace evo
