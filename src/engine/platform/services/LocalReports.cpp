/*
 * Writes analytics events and errors as timestamped lines to files in the data folder. Everything
 * goes through Record, which passes on the size limit. Errors arrive by two routes, the log's
 * Caught messages and the terminate handler, and both are opened by EnableErrorHandler, not by
 * Initialize.
 */
#include "engine/platform/services/LocalReports.h"

#include "engine/core/Log.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

#include <fmt/format.h>

#include <exception>

namespace engine {
namespace {

constexpr size_t kMaxFileBytes = 256 << 10;
constexpr std::string_view kCrashFile = "crashes.log";

std::terminate_handler previousTerminate = nullptr;

void Record(std::string_view fileName, std::string_view text)
{
    Files::AppendLine(Folders::Data() / fileName, fmt::format("{} {}", Clock::Now().ToString(), text), kMaxFileBytes);
}

void RecordCrash(std::string_view error)
{
    Record(kCrashFile, fmt::format("version {}: {}", BuildSettings::Version(), error));
}

void OnTerminate()
{
    // Rethrowing is how the exception's type and text are reached. With no current exception,
    // control falls through to the plain line.
    try {
        if (const std::exception_ptr error = std::current_exception())
            std::rethrow_exception(error);
        RecordCrash("fatal: terminated");
    } catch (const std::exception& error) {
        RecordCrash(fmt::format("fatal: {}", error.what()));
    } catch (...) {
        RecordCrash("fatal: an unknown exception");
    }
    previousTerminate();
}

} // namespace

void LocalAnalytics::Initialize(const Account& account, std::function<void()> completed)
{
    m_Initialized = true;
    AnalyticsEvent start{"start", {{"version", BuildSettings::Version()}}};
    if (!account.channel.empty())
        start.parameters.emplace_back("channel", account.channel);
    Send(start);
    if (completed)
        completed();
}

void LocalAnalytics::ReportActivation()
{
    Send({"activate"});
}

void LocalAnalytics::Send(const AnalyticsEvent& event)
{
    std::string line = event.name;
    for (const auto& [key, value] : event.parameters)
        line += fmt::format(" {}={}", key, value);
    // An event `win` with level=3 and the value 2.5 becomes `win level=3 (2.5)`.
    if (event.value)
        line += fmt::format(" ({})", *event.value);
    Record(m_FileName, line);
}

LocalCrashReporter::~LocalCrashReporter()
{
    if (m_Listener)
        Log::RemoveListener(*m_Listener);
}

void LocalCrashReporter::Initialize(const std::string&)
{
    if (m_Debug)
        Log::Info("crashes are written to " + (Folders::Data() / kCrashFile).string());
}

void LocalCrashReporter::EnableErrorHandler()
{
    // A second listener would write an error twice, and its id would replace the first, which
    // could then not be removed.
    if (m_Listener)
        return;
    m_Listener = Log::AddListener([this](Log::Kind kind, std::string_view message) {
        // A fault in a frame hook comes again every frame, and would push everything else out of the file.
        if (kind == Log::Kind::Caught && message != m_LastError) {
            // Only repeats in a row are dropped: A, A, B, A writes three lines.
            m_LastError = message;
            RecordCrash(message);
        }
    });
    // Installed once for the process. A second call would return OnTerminate itself as the
    // previous handler, which would then call itself without end.
    if (!previousTerminate)
        previousTerminate = std::set_terminate(OnTerminate);
}

} // namespace engine
