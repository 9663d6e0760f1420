/*
 * Scans the text token by token and returns true at the first token equal to kTestSwitchWord.
 * Overlong tokens are skipped and never match.
 */
#include "files/TestSwitch.h"

#include "files/TextTokens.h"

namespace trivox::files {

bool TestSwitchOn(std::string_view content) {
    text::TokenReader reader(content, text::kTokenLimit);
    while (const std::optional<text::Token> token = reader.Next()) {
        if (!token->overlong && token->text == kTestSwitchWord) {
            return true;
        }
    }
    return false;
}

} // namespace trivox::files
