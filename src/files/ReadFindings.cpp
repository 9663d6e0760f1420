/*
 * Turns a parameter-file read report, or a device image, into messages for the user, one string
 * per finding. Each message starts with the file path and, where the finding has one, its line
 * number. The four functions are independent and can be called in any order. Three read their own
 * part of the report: numbers that were reduced to fit, lines that were cut short, and keywords
 * with no line. The fourth checks the image's fields against their ranges. Each returns an empty
 * result when there is nothing to report.
 */
#include "files/ReadFindings.h"

#include "params/FieldRanges.h"

namespace trivox::files {

using namespace trivox::params;

namespace {

std::string At(const std::string& path, std::size_t line) {
    return path + " line " + std::to_string(line) + ": ";
}

} // namespace

std::vector<std::string> ReducedNumberLines(const std::string& path,
                                            const ParameterFileReport& report) {
    std::vector<std::string> lines;
    for (const ReducedNumber& n : report.reduced) {
        // The raw stored byte is added in parentheses only when it differs from storedAsWritten. A
        // number whose two forms agree yields a single value.
        const std::string byte = n.storedAsWritten != n.stored
                                     ? " (byte " + std::to_string(n.stored) + ")"
                                     : std::string();
        lines.push_back(At(path, n.line) + n.keyword + " " + n.read +
                        " does not fit its field; stored as " + std::to_string(n.storedAsWritten) +
                        byte);
    }
    return lines;
}

std::vector<std::string> CutFileLines(const std::string& path, const ParameterFileReport& report) {
    std::vector<std::string> lines;
    for (const IncompleteLine& line : report.incomplete) {
        lines.push_back(At(path, line.line) + line.keyword + " has " + std::to_string(line.found) +
                        " of its " + std::to_string(line.needed) +
                        " numbers; the file may be cut short");
    }
    // This is a finding about the whole file, so it carries the path but no line number.
    if (report.endsInsideNumber) {
        lines.push_back(path + ": ends inside a number, with no blank or line end after it; the "
                               "file may be cut short");
    }
    return lines;
}

std::string MissingKeywordsLine(const std::string& path, const ParameterFileReport& report,
                                const std::string& keptFrom) {
    // Returns an empty string rather than a message when nothing is missing, so callers can test
    // the result with empty().
    if (report.missingKeywords.empty()) {
        return {};
    }
    std::string names;
    for (const std::string& keyword : report.missingKeywords) {
        // Joins the keywords with ", " and no leading separator. For example, keywords A and B
        // give "A, B".
        names += (names.empty() ? "" : ", ") + keyword;
    }
    return path + ": no line for " + names + "; those keep " + keptFrom;
}

std::vector<std::string> FieldsOutsideRangeLines(const std::string& path,
                                                 const DeviceImage& image) {
    std::vector<std::string> lines;
    // Produces one message per entry that FieldsOutsideTheirRanges returns, in the order it
    // returns them.
    for (const FieldOutOfRange& f : FieldsOutsideTheirRanges(image)) {
        lines.push_back(path + ": " + f.field + " is " + std::to_string(f.value) + ", outside " +
                        f.range);
    }
    return lines;
}

} // namespace trivox::files
