#pragma once
// How the link stands as one word for the status line and trivox-cli: the port open and the unit
// answering, the unit silent, the port lost and looked for again, the virtual unit, or no port.

#include <cstdint>

#include "lang/Messages.h"

namespace trivox::link {

enum class LinkState : std::uint8_t { NoPort, Connected, UnitSilent, Reconnecting, Simulated };

struct LinkFacts {
    bool simulated = false;    // the virtual unit built into the tool is the port
    bool portOpen = false;     // the chosen port is open now
    bool reconnecting = false; // the chosen port was lost and is looked for again
    bool unitSilent = false;   // the connection indicator shows
};

// A lost port is reported as lost even while another is open meanwhile: the user's choice is
// what it is looked for. The virtual unit is named as such, silent or not: its silence is a
// fault the user asked for, and the connection indicator shows it.
LinkState DecideLinkState(const LinkFacts& facts);

lang::MsgKey LinkStateMessage(LinkState state);

} // namespace trivox::link
