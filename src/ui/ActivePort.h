#pragma once
// The one port the link controller talks to, switched by the Com menu between the numbered
// ports and the virtual unit. With no port chosen, or the chosen one closed, it behaves as a
// closed port: the controller goes on polling, and nothing reaches a device that is not open.

#include "protocol/SerialPort.h"

namespace trivox {

class ActivePort : public SerialPort {
  public:
    void Select(SerialPort* port) { port_ = port; }
    SerialPort* Selected() const { return port_; }

    PortOpenResult Open() override { return port_ ? port_->Open() : PortOpenResult{}; }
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
    void Write(const LinkFrame& frame) override {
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
    SerialPort* port_ = nullptr;
};

} // namespace trivox
