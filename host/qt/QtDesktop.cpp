#include "host/qt/QtDesktop.h"

#include <execinfo.h>
#include <unistd.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <utility>
#include <vector>

#include "host/Control.h"

namespace belvo {
namespace {

constexpr double kTwipsPerInch = 1440;

// ---- Settings ----------------------------------------------------------------------------------

// QSettings reads '/' and '\' in a key as group separators, and '/' in a file name is a folder.
// Escaping them, and '%' itself so that a name holding "%2F" stays apart from one holding '/',
// keeps every name whole.
QString Escaped(const std::string& name) {
    return QString::fromStdString(name)
        .replace(QChar('%'), QStringLiteral("%25"))
        .replace(QChar('/'), QStringLiteral("%2F"))
        .replace(QChar('\\'), QStringLiteral("%5C"));
}

// Looked up at every call rather than once: QSettings' own default path is fixed at its first
// use, and the location must follow XDG_CONFIG_HOME as it is now.
QString SettingsFile(const std::string& app) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Belvo/") + Escaped(app) + QStringLiteral(".ini");
}

// An empty section gives "/key", which QSettings keeps outside any group; no other section can
// land there, since an escaped section never holds a '/'.
QString SettingsKey(const std::string& section, const std::string& key) {
    return Escaped(section) + QChar('/') + Escaped(key);
}

// Sets one value (an invalid one removes it) and writes the file; QSettings' status after that.
QSettings::Status WriteSetting(const QString& file, const QString& name, const QVariant& value) {
    QSettings store(file, QSettings::IniFormat);
    if (value.isValid())
        store.setValue(name, value);
    else
        store.remove(name);
    store.sync();
    return store.status();
}

// ---- Message box -------------------------------------------------------------------------------

constexpr std::int16_t kOk = 1;
constexpr std::int16_t kAbort = 3;
constexpr std::int16_t kRetry = 4;
constexpr std::int16_t kIgnore = 5;

struct Choice {
    QMessageBox::StandardButton button;
    std::int16_t answer;
};

// The host's button sets, indexed by the low four bits of `buttons`, each in the host's order,
// which is the order the default-button bits count in.
const std::vector<Choice>& ChoicesOf(std::int16_t buttons) {
    static const std::vector<std::vector<Choice>> kSets = {
        {{QMessageBox::Ok, kOk}},
        {{QMessageBox::Ok, kOk}, {QMessageBox::Cancel, msgbox::kCancel}},
        {{QMessageBox::Abort, kAbort},
         {QMessageBox::Retry, kRetry},
         {QMessageBox::Ignore, kIgnore}},
        {{QMessageBox::Yes, msgbox::kYes},
         {QMessageBox::No, msgbox::kNo},
         {QMessageBox::Cancel, msgbox::kCancel}},
        {{QMessageBox::Yes, msgbox::kYes}, {QMessageBox::No, msgbox::kNo}},
        {{QMessageBox::Retry, kRetry}, {QMessageBox::Cancel, msgbox::kCancel}},
    };
    const auto set = static_cast<std::size_t>(buttons & 0xF);
    return kSets[set < kSets.size() ? set : 0];
}

// Indexed by the icon bits, 16 to 64, shifted down.
QMessageBox::Icon IconOf(std::int16_t buttons) {
    static constexpr std::array kIcons = {QMessageBox::NoIcon, QMessageBox::Critical,
                                          QMessageBox::Question, QMessageBox::Warning,
                                          QMessageBox::Information};
    const auto icon = static_cast<std::size_t>((buttons >> 4) & 0x7);
    return icon < kIcons.size() ? kIcons[icon] : QMessageBox::NoIcon;
}

// The host's line break is 10 then 13, the reverse of the usual pair; both become one break. The
// host's pair goes first: of "\r\n\r\n" it leaves "\r\n\n", which the second replacement finishes.
QString PlainLines(const std::string& text) {
    return QString::fromStdString(text)
        .replace(QStringLiteral("\n\r"), QStringLiteral("\n"))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// ---- Debugging break ---------------------------------------------------------------------------

// TracerPid is the process that ptrace-attached to this one, 0 when none has.
bool DebuggerAttached() {
    std::ifstream status("/proc/self/status");
    const std::string field = "TracerPid:";
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::strtol(line.c_str() + field.size(), nullptr, 10) != 0;
    return false;
}

// ---- Help --------------------------------------------------------------------------------------

// The help file as named, or one in the same folder whose name differs only in case: names come
// from a host whose file system ignores case.
QString FindHelpFile(const std::string& file) {
    const QFileInfo wanted(QString::fromStdString(file));
    for (const QString& base : {QCoreApplication::applicationDirPath(), QDir::currentPath()}) {
        const QDir folder(QDir(base).filePath(wanted.path()));
        for (const QString& name : folder.entryList(QDir::Files))
            if (name.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
                return folder.filePath(name);
    }
    return {};
}

}  // namespace

QtDesktop::QtDesktop(std::string appTitle) : title_(std::move(appTitle)) {}

QtDesktop::~QtDesktop() = default;

ScreenSize QtDesktop::PrimaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    return {screen->size().width() * kTwipsPerInch / screen->logicalDotsPerInchX(),
            screen->size().height() * kTwipsPerInch / screen->logicalDotsPerInchY()};
}

std::string QtDesktop::GetSetting(const std::string& app, const std::string& section,
                                  const std::string& key, const std::string& fallback) {
    if (key.empty()) return fallback;
    const QVariant value =
        QSettings(SettingsFile(app), QSettings::IniFormat).value(SettingsKey(section, key));
    return value.isValid() ? value.toString().toStdString() : fallback;
}

Status QtDesktop::SaveSetting(const std::string& app, const std::string& section,
                              const std::string& key, const std::string& value) {
    if (key.empty()) return HostError::InvalidCall;
    const QString file = SettingsFile(app);
    const QString name = SettingsKey(section, key);
    const QVariant before = QSettings(file, QSettings::IniFormat).value(name);
    const QVariant text = QString::fromStdString(value);
    QSettings::Status status = WriteSetting(file, name, text);
    // QSettings parses a file's groups only when they are needed, and a malformed line that a
    // write is the first to parse gives FormatError whether or not the value then reached the
    // file. A second write meets that line no more (the first rewrote the file without it, or
    // left its groups parsed in QSettings' cache), so its status is the write's own; should it
    // meet the line again, the value counts as not stored.
    if (status == QSettings::FormatError) status = WriteSetting(file, name, text);
    if (status == QSettings::NoError) return {};
    // QSettings keeps a file's unwritten changes in a cache that outlives the object; left
    // there, the value would read back for the rest of the run although it never reached disk.
    WriteSetting(file, name, before);
    return HostError::InvalidCall;
}

std::int16_t QtDesktop::MsgBox(const std::string& prompt, std::int16_t buttons,
                               const std::string& title) {
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(title.empty() ? title_ : title));
    box.setTextFormat(Qt::PlainText);
    box.setText(PlainLines(prompt));
    box.setIcon(IconOf(buttons));
    const std::vector<Choice>& choices = ChoicesOf(buttons);
    for (const Choice& choice : choices) box.addButton(choice.button);
    const auto byDefault = static_cast<std::size_t>((buttons & msgbox::kDefaultButtonMask) >> 8);
    box.setDefaultButton(choices[byDefault < choices.size() ? byDefault : 0].button);
    box.exec();
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    auto answer = std::find_if(choices.begin(), choices.end(), [pressed](const Choice& choice) {
        return choice.button == pressed;
    });
    // No button at all: the box was closed from outside, as when the application quits.
    return answer != choices.end() ? answer->answer : msgbox::kCancel;
}

void QtDesktop::DebugBreak(const std::string& reason) {
    if (DebuggerAttached()) {
        std::raise(SIGTRAP);
        return;
    }
    std::fprintf(stderr, "%s: debugging break: %s\n", title_.c_str(), reason.c_str());
    std::fflush(stderr);
    std::array<void*, 64> frames;
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), static_cast<int>(frames.size())),
                         STDERR_FILENO);
}

void QtDesktop::End() {
    // Not std::exit: it would run static destructors under the QApplication and the windows that
    // are still alive on the stack below this call, which is how Qt programs crash on the way out.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

void QtDesktop::ClipboardSetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtDesktop::ShowHelp(const std::string& file, std::int16_t /*command*/) {
    if (!help_) {
        help_ = std::make_unique<QTextBrowser>();
        help_->resize(640, 480);
    }
    help_->setWindowTitle(QString::fromStdString(title_ + " Help"));
    const QString path = FindHelpFile(file);
    QFile source(path);
    if (!path.isEmpty() && source.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(source.readAll());
        if (Qt::mightBeRichText(text))
            help_->setHtml(text);
        else
            help_->setPlainText(text);
    } else {
        help_->setPlainText(
            QStringLiteral("The help file %1 was not found.").arg(QString::fromStdString(file)));
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void QtDesktop::TimerChanged(Control& control) {
    const double interval = std::nearbyint(control.Number("Interval"));
    auto found = timers_.find(&control);
    if (control.Removed() || !control.Flag("Enabled") || interval <= 0) {
        if (found == timers_.end()) return;
        found->second->stop();
        // Deleted later, not now: this may be running inside that timer's own timeout.
        found->second->deleteLater();
        timers_.erase(found);
        return;
    }
    if (found == timers_.end()) {
        auto* timer = new QTimer(&timerOwner_);
        QObject::connect(timer, &QTimer::timeout, [&control] { control.Raise("Timer"); });
        found = timers_.emplace(&control, timer).first;
    }
    const double longest = std::numeric_limits<int>::max();
    found->second->start(static_cast<int>(std::min(interval, longest)));
}

void QtDesktop::DoEvents() {
    ++lettingEventsRun_;
    QCoreApplication::processEvents();
    --lettingEventsRun_;
}

}  // namespace belvo
