/*
 * Reads the arguments from left to right into a TOptions and throws EUsageError at the first one
 * that does not fit. An option that needs a value consumes the argument after it. A repeated
 * option keeps its last value, except that assignments pile up in the order given. Parameter
 * indexes and values are checked here for being 32-bit integers, not for their range.
 */
#include "host/Options.h"

#include <charconv>

#include "classlib/Utf8.h"

namespace evo {

// The text is a raw string, so its line breaks and spaces are printed as they stand. Its PPI
// limits repeat those of ParsePPI and must change with them. An index is a sum: the pitch offset
// is 12 + 2 = 14.
const char kUsage[] = R"(Usage: EventShaperHost [OPTION]...
Opens the editor of EVO Event Shaper, plays a pattern of notes through it, and prints each note before and after.

  --notes N          play N notes and exit (default: until the window is closed)
  --screenshot FILE  open no window: play the notes (default: the pattern once), save a PNG of the editor and exit
  --ppi N            draw at N pixels per inch, from 96 (100 %) to 384; the user's settings stay as they are
  --set INDEX=VALUE  set a parameter, after the state is loaded; may be repeated
  --state FILE       load the settings from FILE if it exists, and save them there at exit
  --plugin FILE      the plug-in to load (default: EventShaper_x64.dll beside this program)
  --help             show this text

A parameter's INDEX is its target plus its setting. 8192 stands for 1.0.

  Target         Setting
   0  Velocity   0  Center               0 ..  8192
   6  Release    1  Multiplier      -16384 .. 16384
  12  Pitch      2  Offset           -8192 ..  8192
  18  Pan        3  Tension          -8192 ..  8192
  24  Mod X      4  Humanize amount      0 .. 16384
  30  Mod Y      5  Humanize mode   0 Subtract, 1 Spread, 2 Add

Example: --set 2=4096 raises every velocity by half the range.
)";

namespace {

// The whole text must be one decimal number. For "12x" parsing stops at the x, short of the end,
// and the result is empty; so it is for empty text, a leading plus or space, and a number beyond
// 32 bits.
std::optional<int32_t> ParseInteger(std::string_view text) {
  int32_t value;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Zero passes and means that no note is played.
int32_t ParseNoteCount(const std::string& text) {
  const std::optional<int32_t> count = ParseInteger(text);
  if (!count || *count < 0) throw EUsageError("--notes takes a number of notes, not \"" + text + '"');
  return *count;
}

// Both limits are included.
int32_t ParsePPI(const std::string& text) {
  constexpr int kLeastPPI = 96;
  constexpr int kMostPPI = 384;
  const std::optional<int32_t> ppi = ParseInteger(text);
  if (!ppi || *ppi < kLeastPPI || *ppi > kMostPPI) {
    throw EUsageError("--ppi takes a number from 96 to 384, not \"" + text + '"');
  }
  return *ppi;
}

TParamAssignment ParseAssignment(const std::string& text) {
  // The split is at the first equals sign: "2=4096" gives index 2 and value 4096, while "2=4=5"
  // fails because "4=5" is not a number.
  if (const size_t equals = text.find('='); equals != std::string::npos) {
    const std::optional<int32_t> index = ParseInteger(text.substr(0, equals));
    const std::optional<int32_t> value = ParseInteger(text.substr(equals + 1));
    if (index && value) return {*index, *value};
  }
  throw EUsageError("--set takes INDEX=VALUE, two whole numbers, not \"" + text + '"');
}

}  // namespace

TOptions ParseOptions(std::span<const wchar_t* const> arguments) {
  TOptions options;
  for (size_t next = 0; next < arguments.size();) {
    const std::string option = ToUtf8(arguments[next++]);
    // Moves `next` past the value, so the loop goes on with the argument after it. An empty
    // argument counts as a missing value, but one that looks like an option is taken: in "--state
    // --help" the path is "--help".
    const auto takeValue = [&] {
      if (next == arguments.size() || *arguments[next] == L'\0') throw EUsageError(option + " needs a value");
      return arguments[next++];
    };

    if (option == "--help") {
      // Parsing goes on, so a bad argument after --help still throws.
      options.Help = true;
    } else if (option == "--notes") {
      options.NoteCount = ParseNoteCount(ToUtf8(takeValue()));
    } else if (option == "--screenshot") {
      // Paths stay wide strings. Only text that is parsed or compared goes through UTF-8.
      options.ScreenshotPath = takeValue();
    } else if (option == "--ppi") {
      options.PPI = ParsePPI(ToUtf8(takeValue()));
    } else if (option == "--set") {
      options.Assignments.push_back(ParseAssignment(ToUtf8(takeValue())));
    } else if (option == "--state") {
      options.StatePath = takeValue();
    } else if (option == "--plugin") {
      options.PlugPath = takeValue();
    } else {
      throw EUsageError("Unknown option \"" + option + '"');
    }
  }
  return options;
}

}  // namespace evo
