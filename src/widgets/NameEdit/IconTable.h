// The icons that the name dialog offers. `IconGlyph` gives the character of each.

#pragma once

#include <cstdint>

namespace evo {

// Pairs each icon id with a name at compile time and lays out the icon menu in the same list. The
// sign of the id decides what an entry is: above 0 an icon, 0 the choice of no icon, below 0 a
// title. `BuildIconMenu` walks the entries in order and shows a title's name as the caption, but
// for the others the glyph as the caption and the name as the hint. `NameAfterIcon` searches the
// same entries by id to fill in the name field.
inline constexpr int32_t kNoIcon = 0;
/// In place of an id: a title that starts a new column of the menu, and one that stays in the same column.
inline constexpr int32_t kIconColumnTitle = -1;
// Being negative, it makes a title like the other one, but `BuildIconMenu` sets a column break
// only for `kIconColumnTitle`. So "-Quad", "-5.1" and "-7.1" stay below "-Channel" in one column.
inline constexpr int32_t kIconSectionTitle = -2;

// `BuildIconMenu` unpacks an entry as id and name, so a further member, or another order of these
// two, means a change there as well.
struct TMixerIcon {
  // Not a position in the table: the ids are in no numeric order and have gaps, so an entry is
  // found by searching. Only the titles share ids. An icon that a presets file is to name must
  // stay within 255, as `ReadPresetsFile` keeps one byte: 300 would arrive as 44, which is "Bad".
  int32_t Id;
  // No key to the icon, as names repeat: 73 and 74 are both "Automation". A title begins with "-",
  // and an icon's name goes into the name field as it stands here.
  const wchar_t* Name;
};

/// In the order of the menu.
inline constexpr TMixerIcon IconTable[] = {
    {kIconColumnTitle, L"-Reset"},
    {kNoIcon, L"None"},

    {kIconColumnTitle, L"-Content"},
    {70, L"Score"},
    {71, L"Melodic score"},
    {72, L"Step sequence"},
    {73, L"Automation"},
    {74, L"Automation"},
    {75, L"Audio"},
    {116, L"Master"},

    {kIconColumnTitle, L"-Instr"},
    {1, L"Dry guitar"},
    {2, L"Electric guitar"},
    {3, L"Violin"},
    {90, L"Banjo"},
    {8, L"Trumpet"},
    {120, L"Saxophone"},
    {4, L"Snare drum"},
    {5, L"Kick drum"},
    {7, L"Bongos"},
    {128, L"Tambourine"},
    {129, L"Shaker"},
    {111, L"Drum machine"},
    {123, L"Drum pads"},
    {6, L"Cymbal"},
    {239, L"High Hat"},

    {kIconColumnTitle, L"- "},
    {80, L"Gong"},
    {79, L"Triangle"},
    {78, L"Bell"},
    {121, L"More cowbell"},
    {89, L"Chimes"},
    {81, L"Glockenspiel"},
    {12, L"Piano / keyboard"},
    {9, L"Organ"},
    {10, L"Pan flute"},
    {91, L"Flute"},
    {112, L"Whistle"},
    {11, L"Harp"},

    {kIconColumnTitle, L"-Solf\u00E8ge"},
    {13, L"Treble clef"},
    {14, L"Bass clef"},
    {15, L"Diapason"},
    {109, L"Arpeggiato"},

    {kIconColumnTitle, L"-Synth"},
    {16, L"Sawtooth / synthesizer"},
    {17, L"Pulse / synthesizer"},
    {122, L"Wobbling"},
    {18, L"Sample"},
    {19, L"Sliced loop"},
    {20, L"Speech"},
    {21, L"Male speech"},
    {22, L"Female speech"},
    {23, L"Vocoder"},
    {83, L"Additive"},
    {84, L"Subtractive"},
    {85, L"FM"},
    {86, L"Sustaining"},
    {87, L"Plucked"},
    {127, L"Quillon"},

    {kIconColumnTitle, L"-Effect"},
    {26, L"Effect"},
    {82, L"Compression"},
    {114, L"Low-pass"},
    {115, L"High-pass"},
    {117, L"Equalizer"},
    {119, L"Reverb"},
    {25, L"Movie score"},
    {24, L"Nature sounds"},

    {kIconColumnTitle, L"-Gear"},
    {27, L"Plugin"},
    {96, L"MIDI"},
    {28, L"Headphones"},
    {29, L"Speakers"},
    {30, L"Microphone"},
    {31, L"Jack plug"},
    {32, L"CD / DVD"},
    {88, L"LP"},
    {124, L"Touchscreen"},
    {36, L"Knob / remote control"},
    {35, L"Joystick / remote control"},

    {kIconColumnTitle, L"-Misc"},
    {104, L"Gear"},
    {95, L"Wrench"},
    {103, L"Scissors"},
    {102, L"Magnifying glass"},
    {105, L"Battery"},
    {107, L"Magnet"},
    {92, L"Padlock"},
    {110, L"Folder"},
    {93, L"Link"},
    {106, L"Package"},
    {113, L"Project"},
    {94, L"Patch"},
    {99, L"Time"},
    {125, L"Building block"},
    {45, L"Jet Set Willy"},

    {kIconColumnTitle, L"-Info"},
    {37, L"Comment"},
    {100, L"Pencil"},
    {41, L"?"},
    {42, L"!"},
    {43, L"Good"},
    {44, L"Bad"},
    {108, L"Ugly"},
    {97, L"Happy"},
    {98, L"Sad"},
    {101, L"Forbidden"},
    {38, L"Visual"},
    {76, L"Foreground"},
    {77, L"Background"},
    {126, L"Hot"},

    {kIconColumnTitle, L"-Number"},
    {59, L"One"},
    {60, L"Two"},
    {61, L"Three"},
    {62, L"Four"},
    {63, L"Five"},
    {64, L"Six"},
    {65, L"Seven"},
    {66, L"Eight"},
    {67, L"Nine"},

    {kIconColumnTitle, L"-Routing"},
    {39, L"Track routing"},
    {40, L"Track routing"},
    {68, L"Track routing"},
    {69, L"Track routing"},
    {118, L"Send"},
    {33, L"In"},
    {34, L"Out"},

    {kIconColumnTitle, L"-Channel"},
    {55, L"Mono"},
    {56, L"Stereo"},
    {57, L"Stereo left"},
    {58, L"Stereo right"},

    {kIconSectionTitle, L"-Quad"},
    {53, L"Quad front"},
    {54, L"Quad rear"},

    {kIconSectionTitle, L"-5.1"},
    {46, L"5.1 front"},
    {47, L"5.1 rear"},
    {48, L"5.1 center + sub"},

    {kIconSectionTitle, L"-7.1"},
    {49, L"7.1 front"},
    {50, L"7.1 side"},
    {51, L"7.1 rear"},
    {52, L"7.1 center + sub"},
};

}  // namespace evo
