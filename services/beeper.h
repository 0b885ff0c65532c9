// The instrument's buzzer on channel 0 of the first PWM controller: single tones and short note
// tables played one note after the other. The PWM files below the instrument root are written
// directly, each failed write tried once more; nothing waits on a shell.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include "instrumentroot.h"

class Beeper : public QObject
{
    Q_OBJECT

public:
    struct Note {
        qint32 frequencyHz;
        qint32 durationMs;
    };

    explicit Beeper(QObject *parent = nullptr);
    // Exports PWM channel 0 below the root (the result is not looked at).
    explicit Beeper(const InstrumentRoot &root, QObject *parent = nullptr);

    // One tone; it stops by itself after duration_ms, or stays on until stopBeeping() when that is
    // 0 or less. A frequency of 0 or less has no period and sounds nothing.
    void beep(int freq_hz, int duration_ms);
    // One tone of about 4184 Hz.
    void beepFixed(int durationMs);
    void playStarWars();
    void playTune();
    void playNotify();
    void playWarning();
    void enablePwm();

    // The index of the next note to play, shared by every beeper of the process.
    static int nextNote();

signals:
    void beepComplete();

public slots:
    // Switches the tone off and says so.
    void stopBeeping();

private slots:
    // Plays the next note of the table, or ends the table after its last note.
    void playSong();

private:
    void play(const Note *notes, int count);
    void sound(qint64 dutyCycleNs, qint64 periodNs);
    // Writes the decimal value and a line end into the PWM file; once more when that fails.
    bool writePwm(const QString &file, qint64 value);

    InstrumentRoot m_root;
    const Note *m_notes = nullptr;
    int m_noteCount = 0;
    static int s_nextNote;
};
