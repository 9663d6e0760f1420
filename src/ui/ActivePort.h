#pragma once
// The one port the link controller talks to, switched by the Com menu between the numbered
// ports and the virtual unit. With no port chosen, or the chosen one closed, it behaves as a
// closed port: the controller goes on polling, and nothing reaches a device that is not open.

#include "protocol/SerialPort.h"

namespace trivox::ui {

class ActivePort : public protocol::SerialPort {
  public:
    void Select(protocol::SerialPort* port) { port_ = port; }
    protocol::SerialPort* Selected() const { return port_; }

    protocol::PortOpenResult Open() override {
        return port_ ? port_->Open() : protocol::PortOpenResult{};
    }
    void Close() override {
        if (port_) {
            port_->Close();
        }
    }
    bool IsOpen() const override { return port_ && port_->IsOpen(); }
    std::size_t BytesQueued() override { return IsOpen() ? port_->BytesQueued() : 0; }
    std::size_t Read(std::span<std::uint8_t> buffer) override {
        return IsOpen() ? port_->Read(buffer) : 0;
    }
    void Write(const protocol::LinkFrame& frame) override {
        if (IsOpen()) {
            port_->Write(frame);
        }
    }
    void WaitUntilSent() override {
        if (IsOpen()) {
            port_->WaitUntilSent();
        }
    }

  private:
    protocol::SerialPort* port_ = nullptr;
};

} // namespace trivox::ui
