#include "support/TextFile.h"

#include <algorithm>
#include <string_view>

#include "classlib/CodePage.h"
#include "classlib/Exceptions.h"
#include "classlib/FileStream.h"
#include "classlib/Utf8.h"

namespace evo {
namespace {

std::wstring Decode(std::string_view bytes) {
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  return bytes.starts_with(kUtf8Mark) ? FromUtf8(bytes.substr(kUtf8Mark.size())) : FromSystemCodePage(bytes);
}

}  // namespace

std::wstring TTextFile::ReadLine() {
  const size_t start = std::min(FPosition, FText.size());
  const size_t end = std::min(FText.find_first_of(L"\r\n", start), FText.size());
  FPosition = end + (FText.compare(end, 2, L"\r\n") == 0 ? 2 : 1);
  return FText.substr(start, end - start);
}

bool OpenTextFileForRead(TTextFile& file, const std::wstring& name) {
  file = {};
  return Guarded([&] {
    TFileStream stream(name, fmOpenRead);
    std::string bytes(stream.Size(), '\0');
    stream.ReadBuffer(bytes.data(), bytes.size());
    file.FText = Decode(bytes);
  });
}

}  // namespace evo
