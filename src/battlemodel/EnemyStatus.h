// The timed statuses of an enemy: slow, freeze and burn.
#pragma once

// A status that is active while time > 0.
struct EnemyItemTime {
    float time = -1;  // seconds left

    virtual ~EnemyItemTime() = default;
    // Whether the status lasts.
    bool IsActive() const { return time > 0; }
    // Counts t seconds off an active status.
    virtual void Tick(float t) {
        if (time > 0) time -= t;
    }
};

// Slow or freeze: the speed the enemy had and the one it has while the status lasts.
struct EnemySlowDown : EnemyItemTime {
    float normalSpeed = 0;
    float changedSpeed = 0;
};

// Burn: value damage once per whole second counted from its start.
struct EnemyPoison : EnemyItemTime {
    int value = 0;       // damage per whole second
    int damageNow = 0;   // damage due in the current step
    float counted = 0;   // seconds counted towards the next whole one

    // Counts t seconds: damageNow is value when a whole second was completed, else 0.
    void Tick(float t) override;
};
