/*
 * Keeps a record for each menu form and runs its life cycle: LoadForm starts a blank record,
 * ShowForm brings it to the front, HideForm keeps it and UnloadForm clears it. The rules in
 * FormEvents run at load, activation and unload, and NotifyMenuForms then tells the window layer.
 * FormState and Control hand out references without notifying, so code that writes through them
 * must call NotifyMenuForms itself.
 */
#include "shell/MenuState.h"

#include "common/StringTable.h"
#include "common/TextHelpers.h"

namespace shell {

namespace {

// clang-format off
constexpr const char* kFormNames[kMenuFormCount] = {
    "frmMenuMain", "frmMenuHdr", "frmMenuEnt", "frmMenuDrw", "frmMenuTms", "frmMenuRuns",
    "frmMenuRunD", "frmMenuClc", "frmMenuRpt", "frmMenuSpc", "frmMenuRePrt", "frmMenuOfc",
    "frmMenuUfc", "frmMenuLstd", "frmMenuLsts", "frmMenuOut", "frmMenuTab", "frmEntry"};
// clang-format on

std::array<MenuFormState, kMenuFormCount + 1> Forms;

}  // namespace

MenuFlagTable MenuOpenFlags;
MenuForm ActiveMenuForm = MenuForm::None;
MenuFormEvents FormEvents;
std::function<void()> MenuFormsChanged;
std::function<bool(MenuForm)> MenuWindowBuilt;
std::string EntryTitle;
bool SeedPointsPrompt = true;
bool PointsListMode = false;

std::string MenuFormName(MenuForm form) {
  const int i = static_cast<int>(form);
  // The name table is indexed by enum value, so both must keep the same order. None lies past its
  // end and gives an empty string.
  return i >= 0 && i < kMenuFormCount ? kFormNames[i] : "";
}

MenuForm MenuFormByName(const std::string& name) {
  for (int i = 0; i < kMenuFormCount; ++i)
    if (name == kFormNames[i]) return static_cast<MenuForm>(i);
  return MenuForm::None;
}

// The table has one element more than there are forms, so None, with index 18, has a slot of its
// own and stays in range.
MenuFormState& FormState(MenuForm form) { return Forms[static_cast<size_t>(form)]; }

ControlState& Control(MenuForm form, const std::string& name) {
  // An unknown name gets a new entry with nothing set, which leaves the design as it is. The
  // reference holds only until the form is next loaded afresh or unloaded, since both clear the
  // map.
  return FormState(form).controls[name];
}

// Looks without adding an entry; a null result means logic has set nothing on that control.
const ControlState* FindControl(MenuForm form, const std::string& name) {
  const auto& controls = FormState(form).controls;
  auto it = controls.find(name);
  return it == controls.end() ? nullptr : &it->second;
}

void CaptionFromText(ControlState& control, int text, bool stripHotKeys) {
  const std::string caption = common::GetResString(text);
  control.caption = stripHotKeys ? common::StripHotKeys(caption) : caption;
  control.captionText = text;
  control.captionStripped = stripHotKeys;
}

void SetControlCaption(MenuForm form, const std::string& name, const std::string& caption) {
  ControlState& control = Control(form, name);
  control.caption = caption;
  // 0 marks the caption as fixed text, which RetranslateMenuForms passes over.
  control.captionText = 0;
  NotifyMenuForms();
}

void SetControlCaptionText(MenuForm form, const std::string& name, int text, bool stripHotKeys) {
  CaptionFromText(Control(form, name), text, stripHotKeys);
  NotifyMenuForms();
}

void SetControlEnabled(MenuForm form, const std::string& name, bool enabled) {
  Control(form, name).enabled = enabled;
  NotifyMenuForms();
}

void SetControlVisible(MenuForm form, const std::string& name, bool visible) {
  Control(form, name).visible = visible;
  NotifyMenuForms();
}

void NotifyMenuForms() {
  // The test is needed because calling an empty std::function throws.
  if (MenuFormsChanged) MenuFormsChanged();
}

bool HasMenuWindow(MenuForm form) { return MenuWindowBuilt && MenuWindowBuilt(form); }

void LoadForm(MenuForm form) {
  if (form == MenuForm::None) return;
  MenuFormState& state = FormState(form);
  if (state.loaded) return;
  const MenuFormState fresh;
  state = fresh;
  // Marked as loaded before the load rule runs, so a rule that loads or shows the same form does
  // not start the load again.
  state.loaded = true;
  if (FormEvents.load) FormEvents.load(form);
  NotifyMenuForms();
}

void ShowForm(MenuForm form) {
  if (form == MenuForm::None) return;
  LoadForm(form);
  MenuFormState& state = FormState(form);
  // Taken after LoadForm, since a load rule may itself have shown the form, and before visible is
  // set, so a hidden form counts as not in front.
  const bool inFront = state.visible && ActiveMenuForm == form;
  state.visible = true;
  if (!inFront) {
    // Set before the activate rule, so a rule that shows the same form again does not activate it
    // twice. A second ShowForm on a form in front only notifies.
    ActiveMenuForm = form;
    if (FormEvents.activate) FormEvents.activate(form);
  }
  NotifyMenuForms();
}

void HideForm(MenuForm form) {
  if (form == MenuForm::None) return;
  MenuFormState& state = FormState(form);
  if (!state.loaded) return;
  state.visible = false;
  if (ActiveMenuForm == form) ActiveMenuForm = MenuForm::None;
  NotifyMenuForms();
}

void UnloadForm(MenuForm form) {
  if (form == MenuForm::None) return;
  MenuFormState& state = FormState(form);
  if (!state.loaded) return;
  // The rule runs while the record is still filled, so it can read the controls. The form still
  // counts as loaded here, so the rule must not unload it again.
  if (FormEvents.unload) FormEvents.unload(form);
  state = MenuFormState{};
  if (ActiveMenuForm == form) ActiveMenuForm = MenuForm::None;
  NotifyMenuForms();
}

void ResetMenuState() {
  MenuOpenFlags.Clear();
  // Records are cleared directly, so no unload rule runs and no notification is sent.
  for (MenuFormState& state : Forms) state = MenuFormState{};
  ActiveMenuForm = MenuForm::None;
  FormEvents = MenuFormEvents{};
  MenuFormsChanged = nullptr;
  MenuWindowBuilt = nullptr;
  EntryTitle.clear();
  SeedPointsPrompt = true;
  PointsListMode = false;
}

}  // namespace shell
