#include "host/qt/QtDesktop.h"

#include <execinfo.h>
#include <unistd.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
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
#include "host/Metrics.h"
#include "host/Numbers.h"
#include "host/qt/FormView.h"

namespace belvo {
namespace {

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

// A help book compiled into the program: the help file "Name.hlp" is the book under
// ":/name/help/", its name's case ignored, and opens at that book's contents page. An empty URL
// when the program has no such book.
QUrl FindEmbeddedHelp(const std::string& file) {
    const QString book = QFileInfo(QString::fromStdString(file)).completeBaseName().toLower();
    const QString contents = QStringLiteral(":/%1/help/index.html").arg(book);
    if (book.isEmpty() || !QFileInfo::exists(contents)) return {};
    return QUrl(QStringLiteral("qrc") + contents);
}

}  // namespace

QtDesktop::QtDesktop(std::string appTitle) : title_(std::move(appTitle)), settings_(title_) {}

QtDesktop::~QtDesktop() = default;

ScreenSize QtDesktop::PrimaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    return {screen->size().width() * metrics::kTwipsPerInch / screen->logicalDotsPerInchX(),
            screen->size().height() * metrics::kTwipsPerInch / screen->logicalDotsPerInchY()};
}

std::string QtDesktop::GetSetting(const std::string& app, const std::string& section,
                                  const std::string& key, const std::string& fallback) {
    return settings_.Get(app, section, key, fallback);
}

Status QtDesktop::SaveSetting(const std::string& app, const std::string& section,
                              const std::string& key, const std::string& value) {
    return settings_.Save(app, section, key, value);
}

void QtDesktop::BeginSettingsBatch() { settings_.BeginBatch(); }

Status QtDesktop::EndSettingsBatch() { return settings_.EndBatch(); }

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
        help_->document()->setDocumentMargin(12);
    }
    help_->setWindowTitle(QString::fromStdString(title_ + " Help"));
    const QString path = FindHelpFile(file);
    const QUrl book = path.isEmpty() ? FindEmbeddedHelp(file) : QUrl();
    QFile source(path);
    if (book.isValid()) {
        help_->setSource(book);
    } else if (!path.isEmpty() && source.open(QIODevice::ReadOnly)) {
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
    const double interval = std::nearbyint(control.Number(Member::Interval));
    auto found = timers_.find(&control);
    // Not `interval <= 0`: an Interval that is no number stops the timer too.
    if (control.Removed() || !control.Flag(Member::Enabled) || !(interval > 0)) {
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
    found->second->start(numbers::Rounded<int>(std::min(interval, longest)).value_or(0));
}

void QtDesktop::DoEvents() {
    if (sincePump_.isValid() && sincePump_.nsecsElapsed() < kPumpInterval) return;
    ++lettingEventsRun_;
    QCoreApplication::processEvents();
    --lettingEventsRun_;
    sincePump_.start();
}

std::optional<std::string> QtDesktop::GetOpenFileName(const std::string& title,
                                                      const std::string& filter) {
    QFileDialog dialog(nullptr, QString::fromStdString(title), QString(),
                       QString::fromStdString(filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The program ends when its forms are gone (FormView), not when this window closes.
    dialog.setAttribute(Qt::WA_QuitOnClose, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

void QtDesktop::ShowHost(Host& guest) {
    auto view = std::make_unique<FormView>(guest, [this] { return LettingEventsRun(); });
    view->EndsProgram(false);
    guests_[&guest] = std::move(view);
}

void QtDesktop::ForgetHost(Host& guest) { guests_.erase(&guest); }

}  // namespace belvo
