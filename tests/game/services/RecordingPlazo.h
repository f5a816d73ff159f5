#pragma once
// A Plazo store that answers at once and writes down what it was asked, so a
// test sees the calls an outcome makes.
#include <string>
#include <vector>

#include "platform/plazo/PlazoSdk.h"

namespace storetest {

class RecordingPlazo final : public platform::plazo::PlazoSdk {
public:
    std::vector<std::string> calls;
    bool hasAccount = true;
    bool queryFails = false;  // the account query answers with a failure
    int ageRange = 18;
    std::vector<int> codes;  // what each check answers; empty: nothing
    ComplianceCallback compliance;

    void Init(const platform::plazo::CoreOptions&, const std::vector<platform::plazo::ComplianceOption>&) override {
        calls.push_back("Init");
    }
    void SetComplianceCallback(ComplianceCallback c) override { compliance = std::move(c); }
    void GetCurrentAccount(AccountCallback cb) override {
        calls.push_back("GetCurrentAccount");
        platform::plazo::AccountResult r;
        if (queryFails) {
            r.error = platform::plazo::AccountResult::Error::Failed;
            r.message = "网络连接失败";
        } else if (hasAccount) {
            r.account = platform::plazo::Account{"u1"};
        }
        cb(r);
    }
    void Login(const std::vector<std::string>& scopes, AccountCallback cb) override {
        calls.push_back("Login(" + (scopes.empty() ? std::string() : scopes[0]) + ")");
        cb(platform::plazo::AccountResult{platform::plazo::Account{"u1"}, {}, {}});
    }
    void Logout() override { calls.push_back("Logout"); }
    void CheckCompliance(const std::string& user) override {
        calls.push_back("CheckCompliance(" + user + ")");
        if (codes.empty() || !compliance) return;
        int code = codes.front();
        if (codes.size() > 1) codes.erase(codes.begin());
        compliance(code, "");
    }
    void GetAgeRange(std::function<void(int)> cb) override {
        calls.push_back("GetAgeRange");
        cb(ageRange);
    }
};

}  // namespace storetest
