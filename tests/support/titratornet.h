// Network plumbing for tests that talk to a fake titrator: a private network
// namespace for the test process, and the veth link lab0 (the program's side,
// 169.254.6.1/16) / lab1 (handed to the fake titrator's namespace).
#pragma once

#include <QString>
#include <QStringList>

namespace TitratorNet {

// The program's side of the link.
inline QString programAddress() { return QStringLiteral("169.254.6.1"); }
// The fake titrator at the fixed link-local address.
inline QString fixedAddress() { return QStringLiteral("169.254.6.6"); }
// A second titrator behind the same link, found only by discovery.
inline QString discoveredAddress() { return QStringLiteral("169.254.6.7"); }
inline QString broadcastAddress() { return QStringLiteral("169.254.255.255"); }

// Moves this test process into a network namespace of its own with loopback
// up, so that no other test running at the same time shares its ports,
// broadcasts or fake titrators. Call it from the main thread before any
// network object exists: only the calling thread moves, and threads started
// later (Qt's network threads) follow it. With withLink, lab0/lab1 are
// created in it as well.
bool isolate(bool withLink, QString *error);

// Makes sure lab0 (169.254.6.1/16, broadcast 169.254.255.255, up) and its
// peer lab1 (up, no address) exist in this namespace: waits for a pair whose
// far end is going away with a dying namespace, and creates a missing pair.
bool ensureLink(QString *error);

// Runs a program (no shell) and waits for it; false with its output on failure.
bool run(const QString &program, const QStringList &arguments, QString *error,
         const QByteArray &input = QByteArray());

} // namespace TitratorNet
