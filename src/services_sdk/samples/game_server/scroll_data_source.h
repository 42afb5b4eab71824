#pragma once

// The base of the samples' lists. They continue through tasks and not through routines, because a request must be
// answered also while its tab is switched off.

#include <stdexcept>
#include <string>

#include "engine/core/fault.h"
#include "engine/ui/recycling_list.h"
#include "engine/world/scene_object.h"
#include "platform/core/task.h"
#include "services_sdk/core/utilities/orbisk_logger.h"

namespace engine {
class Label;
}  // namespace engine

namespace OrbiskSDK::Samples::Scripts::GameServer {

enum class ScrollerViewState { None, Loading, Loaded, Failed };

[[noreturn]] void NotImplemented();

/// Does nothing when the label is not set.
void Write(const engine::Ref<engine::Label>& label, std::string text);

/// Runs the step when the task ends, unless the owner is gone by then. An error that it lets out is a fault.
template <class T, class Step>
void WhenDone(const engine::Component* owner, const platform::Task<T>& task, Step step) {
    task.Then([life = engine::Ref<const engine::Component>(owner), step](const platform::Task<T>& ended) {
        if (life) engine::Guarded(&*life, [&] { step(ended); });
    });
}

/// For a task that nobody else waits for: its failure is a fault.
template <class T>
void ReportFailure(const engine::Component* owner, const platform::Task<T>& task) {
    WhenDone(owner, task, [](const platform::Task<T>& ended) { ended.Result(); });
}

/// How cells tell their list of presses. A list overrides those that it offers.
template <class T>
class ICellDelegate {
public:
    virtual ~ICellDelegate() = default;

    virtual void OnCellClick(T& /*cell*/) { NotImplemented(); }
    virtual void OnSubmitScoreClick(T& /*cell*/) { NotImplemented(); }
    virtual void OnShowRanksClick(T& /*cell*/) { NotImplemented(); }
    virtual void OnJoinClick(T& /*cell*/) { NotImplemented(); }
};

/// One row of a list, which shows one item after another as the list scrolls.
template <class T>
class CellItem : public engine::Component, public engine::ListCell {
public:
    T Item{};
    int Index = 0;
    engine::Ref<ICellDelegate<CellItem>> Delegate;

    virtual void Configure(const T& item, int index) {
        Item = item;
        Index = index;
        ++_configureCount;
    }
    virtual void OnSubmitScoreClick() {
        if (Delegate) Delegate->OnSubmitScoreClick(*this);
    }
    virtual void OnShowRanksClick() {
        if (Delegate) Delegate->OnShowRanksClick(*this);
    }
    virtual void OnJoinClick() { NotImplemented(); }

protected:
    /// Like WhenDone, but drops an answer that comes when the cell has moved on to another item.
    template <class Result, class Step>
    void WhenDoneForItem(const platform::Task<Result>& task, Step step) {
        WhenDone(this, task, [this, step, asked = _configureCount](const platform::Task<Result>& ended) {
            if (asked == _configureCount) step(ended);
        });
    }

private:
    int _configureCount = 0;
};

/// Feeds a recycling list from one page of data, and shows an indicator while the page loads.
template <class T>
class ScrollDataSource : public engine::Component, public engine::ListDataSource {
public:
    // Authored.
    engine::Ref<engine::SceneObject> loadingObject;

    /// Found at creation, on this object or an active one below it.
    engine::Ref<engine::RecyclingList> scroller;
    T data{};

    ScrollerViewState State() const { return _state; }
    void SetState(ScrollerViewState value) {
        using enum ScrollerViewState;
        _state = value;
        if (value < None || value > Failed)
            throw std::out_of_range("value: " + std::to_string(static_cast<int>(value)));
        loadingObject->SetActive(value == Loading);
        if (value == Loaded) ReloadData();
    }

    virtual void ReloadData() { scroller->ReloadData(); }

protected:
    void OnCreate() override {
        scroller = GetComponentInChildren<engine::RecyclingList>();
        scroller->dataSource = this;
    }

    /// Shows the page that the request brings. If the request fails, so does the task that this returns.
    platform::Task<bool> Load(const platform::Task<T>& request) {
        const platform::Task<bool> load;
        SetState(ScrollerViewState::Loading);
        WhenDone(this, request, [this, load](const platform::Task<T>& answer) {
            try {
                data = answer.Result();
                SetState(ScrollerViewState::Loaded);
            } catch (const std::exception& exception) {
                OrbiskLogger::Log(exception.what());
                SetState(ScrollerViewState::Failed);
                return load.Fail(exception.what());
            }
            load.Complete(true);
        });
        return load;
    }

private:
    ScrollerViewState _state = ScrollerViewState::None;
};

}  // namespace OrbiskSDK::Samples::Scripts::GameServer
