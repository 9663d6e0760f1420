/*
 * Turns the link facts into one state by fixed precedence: reconnecting first, then no port, then
 * the virtual unit, then silent or connected. It also maps each state to its message key.
 */
#include "link/LinkState.h"

namespace trivox::link {

using namespace trivox::lang;

LinkState DecideLinkState(const LinkFacts& facts) {
    if (facts.reconnecting) {
        return LinkState::Reconnecting;
    }
    if (!facts.portOpen) {
        return LinkState::NoPort;
    }
    if (facts.simulated) {
        return LinkState::Simulated;
    }
    return facts.unitSilent ? LinkState::UnitSilent : LinkState::Connected;
}

MsgKey LinkStateMessage(LinkState state) {
    switch (state) {
    case LinkState::Connected:
        return MsgLinkConnected;
    case LinkState::UnitSilent:
        return MsgLinkUnitSilent;
    case LinkState::Reconnecting:
        return MsgLinkReconnecting;
    case LinkState::Simulated:
        return MsgLinkSimulated;
    case LinkState::NoPort:
        // NoPort shares the final return, which also catches any value outside the enum.
        break;
    }
    return MsgLinkNoPort;
}

} // namespace trivox::link
