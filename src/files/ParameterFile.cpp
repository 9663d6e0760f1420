#include "files/ParameterFile.h"

#include <array>
#include <cstdint>
#include <optional>

#include "files/TextTokens.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"

namespace trivox::files {

using namespace trivox::params;

namespace {

// How one byte is written and read back.
enum class Encoding : std::uint8_t {
    Byte,     // "%5u " of the byte; read: n mod 256
    Hundreds, // "%5u " of byte x 100; read: ((n mod 65536) div 100) mod 256
    Tens,     // "%5u " of byte x 10; read: ((n mod 65536) div 10) mod 256
    Percent,  // "%5d " of byte - 100; read: (n + 100) mod 256
    Flag,     // "   1" when the byte is not 0, else "   0" (no blank after); read: n mod 256
};

// One line of the file: its keyword as written (padding included) and the image bytes it holds,
// consecutive from `firstByte`. The first number uses `first`, the others `rest` (only "RPM"
// mixes two encodings).
struct Line {
    std::string_view written;
    std::size_t firstByte;
    std::size_t count;
    Encoding first;
    Encoding rest;

    constexpr Encoding EncodingAt(std::size_t i) const { return i == 0 ? first : rest; }
    // The keyword as the reader compares it: the written text without its padding.
    constexpr std::string_view Keyword() const {
        return written.substr(0, written.find_last_not_of(' ') + 1);
    }
};

using enum Encoding;

// Lines 3 to 16 of the file in the order written. Input2 is written with "%5d ", which gives
// the same text as "%5u " for a byte, so it is a plain Byte here.
constexpr std::array<Line, 14> kLines{{
    {"BIKE        ", field::Bike, 1, Byte, Byte},
    {"RPM_ADV     ", field::RpmAdvFirst, field::kCurvePoints, Hundreds, Hundreds},
    {"ADVANCE     ", field::AdvanceFirst, field::kCurvePoints, Byte, Byte},
    {"POCET_BODU  ", field::PocetBodu, 1, Byte, Byte},
    {"BASE_ADV    ", field::BaseAdv, 1, Byte, Byte},
    {"LIMITER     ", field::Omez1, 3, Byte, Byte}, // Omez1, Omez2, Retard
    {"POLARITA    ", field::Polarita, 1, Byte, Byte},
    {"GEBER_NR    ", field::PocPalcu, 1, Byte, Byte},
    {"PILOT_LIGHT       ", field::LedRazeni, 1, Hundreds, Hundreds},
    {"REV_OUT_PILOT_LIGHT", field::RevOutLedRazeni, 1, Flag, Flag},
    {"CLUTCH      ", field::Clutch1, 2, Tens, Tens},
    {"NO_READING   ", field::ZakazCteni, 1, Flag, Flag},
    {"RPM         ", field::RpmPulsu, 2, Byte, Percent}, // RpmPulsu, RpmKorekce
    {"INPUT       ", field::Input1, 2, Byte, Byte},
}};

// No line may reach page 0 or the bytes the file leaves out (57, 58, 69).
constexpr bool LinesStayInTheirBytes() {
    for (const Line& line : kLines) {
        for (std::size_t i = 0; i < line.count; ++i) {
            const std::size_t b = line.firstByte + i;
            if (b < kPageSize || b >= kImageSize || field::IsUnitOwned(b)) {
                return false;
            }
        }
    }
    return true;
}
static_assert(LinesStayInTheirBytes());

void AppendValue(std::string& out, std::uint8_t b, Encoding encoding) {
    switch (encoding) {
    case Byte:
        text::AppendRightAligned(out, b, 5);
        break;
    case Hundreds:
        text::AppendRightAligned(out, b * 100, 5);
        break;
    case Tens:
        text::AppendRightAligned(out, b * 10, 5);
        break;
    case Percent:
        text::AppendRightAligned(out, b - 100, 5);
        break;
    case Flag:
        out += b != 0 ? "   1" : "   0";
        return; // no blank after a flag
    }
    out += ' ';
}

std::uint8_t Reduce(const text::Number& n, Encoding encoding) {
    switch (encoding) {
    case Hundreds:
        return static_cast<std::uint8_t>((n.wrapped / 100) % 256);
    case Tens:
        return static_cast<std::uint8_t>((n.wrapped / 10) % 256);
    case Percent:
        return static_cast<std::uint8_t>((n.wrapped + 100) % 256);
    case Byte:
    case Flag:
        break;
    }
    return static_cast<std::uint8_t>(n.wrapped % 256);
}

// Whether a number lies in the range its field can hold without wrapping: the division of
// Hundreds and Tens drops a remainder by design, which is no reduction.
bool Fits(const text::Number& n, Encoding encoding) {
    if (encoding == Percent) {
        return n.negative ? n.magnitude <= 100 : n.magnitude <= 155;
    }
    if (n.negative) {
        return false;
    }
    switch (encoding) {
    case Hundreds:
        return n.magnitude <= 255 * 100 + 99;
    case Tens:
        return n.magnitude <= 255 * 10 + 9;
    case Byte:
    case Flag:
    case Percent:
        break;
    }
    return n.magnitude <= 255;
}

int AsWritten(std::uint8_t b, Encoding encoding) {
    switch (encoding) {
    case Hundreds:
        return b * 100;
    case Tens:
        return b * 10;
    case Percent:
        return b - 100;
    case Byte:
    case Flag:
        break;
    }
    return b;
}

// A text that ends inside a token, when that token is a number: it may have been cut short.
bool EndsInsideNumber(std::string_view content) {
    if (content.empty() || text::IsSeparator(content.back())) {
        return false;
    }
    std::size_t start = content.size();
    while (start > 0 && !text::IsSeparator(content[start - 1])) {
        --start;
    }
    const std::string_view last = content.substr(start);
    return text::ParseNumber(text::Token{last, last.size() > text::kTokenLimit}).has_value();
}

const Line* FindLine(const text::Token& token) {
    if (token.overlong) {
        return nullptr;
    }
    for (const Line& line : kLines) {
        if (token.text == line.Keyword()) {
            return &line;
        }
    }
    return nullptr;
}

} // namespace

std::string WriteParameterFile(const DeviceImage& image) {
    std::string out;
    out.reserve(512);
    out += "KELVATRO_KEY  ";
    text::AppendRightAligned(out, kFormatVersion, 3);
    out += " \r\n\r\n";
    for (std::size_t l = 0; l < kLines.size(); ++l) {
        const Line& line = kLines[l];
        out += line.written;
        for (std::size_t i = 0; i < line.count; ++i) {
            AppendValue(out, image[line.firstByte + i], line.EncodingAt(i));
        }
        if (l + 1 < kLines.size()) {
            out += "\r\n";
        }
    }
    return out;
}

bool ReadParameterFile(std::string_view content, DeviceImage& image) {
    return ReadParameterFileWithReport(content, image).versionFound;
}

ParameterFileReport ReadParameterFileWithReport(std::string_view content, DeviceImage& image) {
    ParameterFileReport report;
    text::TokenReader reader(content, text::kTokenLimit);
    std::optional<text::Token> token = reader.Next();

    // The key: "KELVATRO_KEY" and then the number 46. Another number is passed over; a token
    // that is not a number is looked at again as a candidate for the key.
    while (token && !report.versionFound) {
        const bool isKey = !token->overlong && token->text == kParameterFileKey;
        token = reader.Next();
        if (!isKey || !token) {
            continue;
        }
        if (const auto version = text::ParseNumber(*token)) {
            report.versionFound = version->Is(kFormatVersion);
            if (!report.versionFound) {
                report.otherVersions.emplace_back(token->text);
            }
            token = reader.Next();
        }
    }
    if (!report.versionFound) {
        return report;
    }
    report.otherVersions.clear();

    // The parameters. `token` is always the next token not yet looked at.
    std::array<bool, kLines.size()> found{};
    while (token) {
        const Line* line = FindLine(*token);
        const text::Token keyword = *token;
        token = reader.Next();
        if (line == nullptr) {
            continue; // unknown words and stray numbers
        }
        found.at(static_cast<std::size_t>(line - kLines.data())) = true;
        std::size_t stored = 0;
        for (; stored < line->count && token; ++stored) {
            const auto number = text::ParseNumber(*token);
            if (!number) {
                break; // this and the later bytes of the group stay; go on with this token
            }
            const Encoding encoding = line->EncodingAt(stored);
            const std::size_t b = line->firstByte + stored;
            image[b] = Reduce(*number, encoding);
            report.named.at(b) = true;
            if (!Fits(*number, encoding)) {
                report.reduced.push_back({token->line, std::string(line->Keyword()),
                                          std::string(token->text), image[b],
                                          AsWritten(image[b], encoding)});
            }
            token = reader.Next();
        }
        if (stored < line->count) {
            report.incomplete.push_back(
                {keyword.line, std::string(line->Keyword()), stored, line->count});
        }
    }
    for (std::size_t l = 0; l < kLines.size(); ++l) {
        if (!found.at(l)) {
            report.missingKeywords.emplace_back(kLines.at(l).Keyword());
        }
    }
    report.endsInsideNumber = EndsInsideNumber(content);
    return report;
}

std::string VersionProblemText(const ParameterFileReport& report) {
    if (report.versionFound) {
        return {};
    }
    const std::string key = std::string(kParameterFileKey) + " " + std::to_string(kFormatVersion);
    if (report.otherVersions.empty()) {
        return "no key line \"" + key + "\" found";
    }
    std::string versions;
    for (const std::string& version : report.otherVersions) {
        versions += (versions.empty() ? "" : ", ") + version;
    }
    return "the key line has version " + versions + "; this tool reads version " +
           std::to_string(kFormatVersion);
}

ParameterFileReport LoadParameterFileOnto(std::string_view content, DeviceImage& image) {
    ParameterFileReport report = ReadParameterFileWithReport(content, image);
    if (report.versionFound) {
        NormaliseCurveAndLimiters(image);
    }
    return report;
}

} // namespace trivox::files
