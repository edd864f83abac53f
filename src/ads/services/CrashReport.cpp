/*
 * Starts the crash reporter when its component is created, with debug mode off, and keeps the
 * object alive when the scene changes.
 */
#include "ads/services/CrashReport.h"

#include "ads/services/CommonConfig.h"
#include "engine/platform/services/Services.h"
#include "engine/scene/Fields.h"

namespace Pelcro {

REGISTER_COMPONENT(CrashReport);

void CrashReport::OnCreate()
{
    Object().KeepAcrossScenes();
    CrashReporter& reporter = *Services::Get().crashReporter;
    reporter.SetDebugMode(false);
    reporter.Initialize(CommonConfig::kCrashReporterAppId.Get());
    reporter.EnableErrorHandler();
}

} // namespace Pelcro
