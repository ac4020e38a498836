#pragma once
// The module's side of "vorlix --send": one control request to the program
// already running, over a blocking loopback connection.
#include "overlay/overlay.h"

namespace overlay {

SentAnswer sendRequest(quint16 port, const QByteArray& token, const control::Request& request);

} // namespace overlay
