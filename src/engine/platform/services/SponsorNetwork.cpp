/*
 * Plays the part of a rewarded video without fetching anything. A card moves only forward through
 * New, Loaded, Showing and Used, and tells its handlers as it goes. The presenter, shared by all
 * networks, puts the card up and reports back through Close, which settles the reward.
 */
#include "engine/platform/services/SponsorNetwork.h"

namespace engine {
namespace {

SponsorNetwork::Presenter cardPresenter;

// Takes the handler by value, since it may replace itself.
template <class Handler, class... Arguments>
void Notify(Handler handler, const Arguments&... arguments)
{
    if (handler)
        handler(arguments...);
}

class SponsorCard : public RewardedVideo, public std::enable_shared_from_this<SponsorCard> {
public:
    bool IsLoaded() const override { return m_State == State::Loaded; }

    void Load() override
    {
        if (m_State != State::New)
            return Notify(on.failedToLoad, "a video is loaded only once");
        // Changed first, so that the loaded handler can call Show directly.
        m_State = State::Loaded;
        Notify(on.loaded);
    }

    void Show() override
    {
        if (!IsLoaded())
            return Notify(on.failedToShow, "the video is not loaded");
        if (!cardPresenter) {
            m_State = State::Used;
            return Notify(on.failedToShow, "there is nothing to show the video on");
        }
        // The card keeps the video alive, so that one dropped while it shows still pays.
        const auto self = shared_from_this();
        // Set before the presenter runs, which may report back at once, since Close ignores a card
        // that is not showing.
        m_State = State::Showing;
        Notify(on.opening);
        cardPresenter([self](bool watched) { self->Close(watched); });
    }

private:
    enum class State { New, Loaded, Showing, Used };

    void Close(bool watched)
    {
        // A presenter that reports twice pays once.
        if (m_State != State::Showing)
            return;
        // A handler may drop the last other reference, and `on.closed` is still to be read.
        const auto self = shared_from_this();
        m_State = State::Used;
        if (watched)
            Notify(on.rewardEarned, 1, "Reward");
        else
            Notify(on.rewardRefused);
        Notify(on.closed);
    }

    State m_State = State::New;
};

} // namespace

void SponsorNetwork::SetPresenter(Presenter presenter)
{
    cardPresenter = std::move(presenter);
}

void SponsorNetwork::Initialize(std::function<void()> completed)
{
    Notify(std::move(completed));
}

std::shared_ptr<RewardedVideo> SponsorNetwork::CreateRewardedVideo(const std::string&)
{
    return std::make_shared<SponsorCard>();
}

} // namespace engine
