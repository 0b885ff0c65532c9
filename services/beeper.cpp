// The instrument's buzzer.
#include "beeper.h"

#include <QFile>
#include <QTimer>

// There is one counter for the whole process. A table started on any beeper moves the index that
// every beeper sees.
int Beeper::s_nextNote = 0;

namespace {

// Each entry is a frequency in Hz and a duration in ms. playSong plays the entries in order.
const Beeper::Note songNotes[] = {
    { 392, 500 }, { 392, 500 }, { 392, 500 }, { 349, 350 }, { 466, 150 },
    { 392, 500 }, { 349, 350 }, { 466, 150 }, { 523, 650 },
};
const Beeper::Note tuneNotes[] = {
    { 220, 500 }, { 247, 250 }, { 262, 250 }, { 294, 500 },
    { 330, 500 }, { 349, 250 }, { 392, 500 }, { 440, 750 },
};
const Beeper::Note notifyNotes[] = { { 294, 100 }, { 392, 100 }, { 523, 100 } };
const Beeper::Note warningNotes[] = {
    { 523, 200 }, { 349, 200 }, { 523, 200 }, { 349, 200 }, { 523, 200 }, { 349, 200 },
};

// Gives the array's length at compile time, so play() always gets the count that matches its
// table.
template<int N>
constexpr int countOf(const Beeper::Note (&)[N])
{
    return N;
}

QString pwmFolder()
{
    return QStringLiteral("/sys/class/pwm/pwmchip0/");
}

bool writeOnce(const QString &path, const QByteArray &bytes)
{
    // Unbuffered, so that a failing write shows in the result rather than when the file closes.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    return file.write(bytes) == bytes.size();
}

} // namespace

Beeper::Beeper(QObject *parent)
    : Beeper(InstrumentRoot(), parent)
{
}

Beeper::Beeper(const InstrumentRoot &root, QObject *parent)
    : QObject(parent)
    , m_root(root)
{
    writePwm(QStringLiteral("export"), 0);
}

void Beeper::beep(int freq_hz, int duration_ms)
{
    if (freq_hz <= 0)
        return;
    // The period is in nanoseconds, with half of it high. For example, 440 Hz gives a period of
    // 2272727 ns and a duty cycle of 1136363 ns.
    const qint64 period = 1000000000LL / freq_hz;
    sound(period / 2, period);
    if (duration_ms > 0)
        QTimer::singleShot(duration_ms, this, &Beeper::stopBeeping);
}

void Beeper::beepFixed(int durationMs)
{
    // A period of 239000 ns is about 4184 Hz, with a half-period duty cycle.
    sound(119500, 239000);
    QTimer::singleShot(durationMs, this, &Beeper::stopBeeping);
}

void Beeper::playStarWars()
{
    play(songNotes, countOf(songNotes));
}

void Beeper::playTune()
{
    play(tuneNotes, countOf(tuneNotes));
}

void Beeper::playNotify()
{
    play(notifyNotes, countOf(notifyNotes));
}

void Beeper::playWarning()
{
    play(warningNotes, countOf(warningNotes));
}

void Beeper::enablePwm()
{
    writePwm(QStringLiteral("pwm0/enable"), 1);
}

int Beeper::nextNote()
{
    return s_nextNote;
}

void Beeper::stopBeeping()
{
    writePwm(QStringLiteral("pwm0/enable"), 0);
    emit beepComplete();
}

void Beeper::playSong()
{
    // The connection is made at the first note. UniqueConnection keeps a second start from adding
    // another connection, so each beepComplete moves the table on by one note only.
    if (s_nextNote == 0)
        connect(this, &Beeper::beepComplete, this, &Beeper::playSong, Qt::UniqueConnection);
    // Each note's timer calls stopBeeping, which emits beepComplete and comes back here. A 6-note
    // table therefore enters this function 7 times, and the 7th call ends the table.
    if (s_nextNote < m_noteCount) {
        const Note note = m_notes[s_nextNote];
        ++s_nextNote;
        beep(note.frequencyHz, note.durationMs);
    } else {
        disconnect(this, &Beeper::beepComplete, this, &Beeper::playSong);
        // The index is reset to 0 so that the next table starts from its first note and connects
        // again.
        s_nextNote = 0;
    }
}

void Beeper::play(const Note *notes, int count)
{
    m_notes = notes;
    m_noteCount = count;
    playSong();
}

void Beeper::sound(qint64 dutyCycleNs, qint64 periodNs)
{
    writePwm(QStringLiteral("pwm0/duty_cycle"), dutyCycleNs);
    writePwm(QStringLiteral("pwm0/period"), periodNs);
    enablePwm();
}

bool Beeper::writePwm(const QString &file, qint64 value)
{
    const QString path = m_root.path(pwmFolder() + file);
    // For example, the value 1 is written as "1\n".
    const QByteArray bytes = QByteArray::number(value) + '\n';
    // The second write runs only when the first one fails. The result is true if either write
    // succeeded.
    return writeOnce(path, bytes) || writeOnce(path, bytes);
}
