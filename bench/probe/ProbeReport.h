#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

// What a start-up probe tells the benchmark that started it: one line on its
// standard output once the dialog it watches has been painted ("shown" and the
// peak resident memory in KB so far), then it ends at once. The benchmark times
// the process from its start to that line.
class ProbeReport : public QObject {
public:
    explicit ProbeReport(QObject* dialog) : QObject(dialog) { dialog->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_reported) {
            m_reported = true;
            // After the paint has been flushed to the window.
            QTimer::singleShot(0, [] {
                // The high-water mark of this process image (getrusage would
                // count the memory of the process that started it, before exec).
                long peakKB = 0;
                if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
                    char line[256];
                    while (std::fgets(line, sizeof line, status)) {
                        if (std::sscanf(line, "VmHWM: %ld", &peakKB) == 1)
                            break;
                    }
                    std::fclose(status);
                }
                std::printf("shown %ld\n", peakKB);
                std::fflush(stdout);
                _exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_reported = false;
};
