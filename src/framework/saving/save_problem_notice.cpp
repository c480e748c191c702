#include "framework/controllers/controller_base.h"
#include "framework/messages/message_view_model.h"
#include "framework/views/view_controller_base.h"
#include "platform/localization/localization.h"
#include "platform/storage/save_system.h"
#include "platform/ui/label.h"

namespace Veldra::Views {

struct SaveProblemViewControllerData : IDataViewController {
    explicit SaveProblemViewControllerData(SaveFault fault) : fault(fault) {}

    SaveFault fault;
};

/// Tells the player that the game cannot be saved, and why, without standing in the way of play.
class SaveProblemView : public ClosableViewBase {
public:
    static void Describe(Schema<SaveProblemView>& schema) {
        schema.Base<ClosableViewBase>();
        schema.Field(VELDRA_MEMBER(SaveProblemView, reasonText)).Required();
    }

    void ShowReason(SaveFault fault) { reasonText->SetKey(Tables::UI, ReasonKey(fault)); }

private:
    static std::string_view ReasonKey(SaveFault fault) {
        switch (fault) {
            case SaveFault::NoSpace: return "Key_Save_Failed_No_Space";
            case SaveFault::NoPermission: return "Key_Save_Failed_No_Permission";
            case SaveFault::NewerVersion: return "Key_Save_Failed_Newer_Version";
            default: return "Key_Save_Failed_Cannot_Write";
        }
    }

    Ref<Label> reasonText;
};

class SaveProblemViewController : public ViewControllerBase<SaveProblemView, SaveProblemViewControllerData> {
protected:
    void Show() override {
        View().ShowReason(Data().fault);
        Listen(View().OnClose, this, &SaveProblemViewController::Close);
    }
};

VELDRA_TYPE(SaveProblemView);
VELDRA_TYPE(SaveProblemViewController);

}  // namespace Veldra::Views

namespace Veldra::Controllers {

/// Shows the notice when a save fails. Put away, it comes back at the next save that fails; when a save reaches the
/// disk again it goes, and the player hears that the game is saved again.
class SaveProblemController : public ControllerBase {
protected:
    void OnEnable() override {
        SaveSystem& saves = Engine::Get<SaveSystem>();
        Listen(saves.OnSaveOutcome, this, &SaveProblemController::OnSaveOutcome);
        if (saves.Fault() != SaveFault::None) OnSaveOutcome(saves.Fault());
    }

    void OnDisable() override { notice.Hide(); }

private:
    void OnSaveOutcome(SaveFault fault) {
        if (fault == SaveFault::None) {
            if (!std::exchange(isFailing, false)) return;
            notice.Hide();
            GameModels().messageViewModel->ShowMessage(Localize(Tables::UI, "Key_Save_Works_Again"),
                                                       MessageColor::Green);
            return;
        }
        isFailing = true;
        if (auto* shown = notice.As<Views::SaveProblemView>()) {
            shown->ShowReason(fault);
        } else {
            notice.Show(Views::ViewConfigID::SaveProblem, Views::SaveProblemViewControllerData(fault));
        }
    }

    Views::ShownView notice;
    bool isFailing = false;
};

VELDRA_TYPE(SaveProblemController);

}  // namespace Veldra::Controllers
