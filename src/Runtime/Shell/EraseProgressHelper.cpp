#include "Runtime/Shell/EraseProgressHelper.h"

#include "Domain/MemoryWallState.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/Preferences.h"
#include "Runtime/Tutorial/TutorialController.h"

namespace Zarnel2::Runtime::EraseProgressHelper {

constexpr std::string_view PrefFirstCustomerEverSelected = "zarn_first_customer_ever_selected";

void ClearAuxiliaryPreferences() {
    TutorialController::DebugResetAllTutorialSteps();
    if (const auto tutorial = Scene::Find<TutorialController>()) tutorial->ResetRuntimeStateAfterErase();
    Domain::MemoryWallState().Reset();
    Preferences::DeleteKey(PrefFirstCustomerEverSelected);
    Preferences::Save();
}

}  // namespace Zarnel2::Runtime::EraseProgressHelper
