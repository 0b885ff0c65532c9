// A small file system standing in for the one a folder lies on: its size is fixed, and its free
// space is what was free at the start less what the files below the folder take now. It
// remembers the least free space it reported, and the most the files grew between two readings.
#pragma once

#include "volumeprobe.h"

#include <QString>

class SmallDisk : public VolumeProbe
{
public:
    SmallDisk(const QString &folder, qint64 size, qint64 freeAtStart);

    QVector<Volume> mountedVolumes() const override;
    Volume volumeAt(const QString &path) const override;

    // The bytes of the files below the folder now.
    qint64 used() const;
    // The least free space reported.
    qint64 leastFree() const { return m_leastFree; }
    // The largest growth of the files between two readings of the free space.
    qint64 largestGrowth() const { return m_largestGrowth; }

private:
    QString m_folder;
    qint64 m_size;
    qint64 m_freeAtStart;
    mutable qint64 m_leastFree;
    mutable qint64 m_lastUsed = -1;
    mutable qint64 m_largestGrowth = 0;
};
