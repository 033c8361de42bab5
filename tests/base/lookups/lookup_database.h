// A "Data_Base" of the session "Default" on a new in-memory database holding a few customers, the user
// that the tests script, and helpers that read a query's rows.
#pragma once

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/scripted_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lookuptest {

class LookupDatabase : public testing::Test {
protected:
    LookupDatabase() {
        dataBase.SetDatabaseName("Data_Base");
        dataBase.LoginPrompt = false;
        dataBase.Params().SetValue("SERVER NAME", ":memory:");
        dataBase.Params().SetValue("USER NAME", "valmo");
        dataBase.Open();
        Exec("CREATE TABLE CLIENTE (CODIGO NUMBER(6), NOME VARCHAR2(40), CIDADE VARCHAR2(30), CADASTRO DATE, "
             "ATIVO NUMBER(1))");
        Exec("INSERT INTO CLIENTE VALUES (1, 'Ana Souza', 'Campinas', TO_DATE('10/01/2024', 'DD/MM/YYYY'), 1)");
        Exec("INSERT INTO CLIENTE VALUES (2, 'João D''Ávila', 'São Paulo', TO_DATE('15/02/2024', 'DD/MM/YYYY'), 1)");
        Exec("INSERT INTO CLIENTE VALUES (3, 'Bruno Lima', 'Santos', TO_DATE('20/03/2024', 'DD/MM/YYYY'), 0)");
        Exec("INSERT INTO CLIENTE VALUES (4, 'Carla Dias', 'Campinas', TO_DATE('05/03/2024', 'DD/MM/YYYY'), 1)");
        Exec("INSERT INTO CLIENTE VALUES (5, 'Mariana Costa', 'Sorocaba', TO_DATE('31/12/2023', 'DD/MM/YYYY'), 0)");
    }

    void Exec(const std::string& sql) {
        db::TQuery q(nullptr);
        q.SetDatabase(&dataBase);
        q.SQL().SetText(sql);
        q.ExecSQL();
    }

    // The first field of every row of an open dataset, in its order.
    static std::vector<std::string> Column(db::TDataSet& dataSet, const std::string& field = "CODIGO") {
        std::vector<std::string> out;
        if (!dataSet.Active()) return out;
        for (int row = 0; row < dataSet.RowCount(); ++row) {
            auto view = dataSet.ViewRow(row);
            out.push_back(dataSet.FieldByName(field).AsString());
        }
        return out;
    }

    // The codes of the rows a statement returns.
    std::vector<std::string> CodesOf(const std::string& sql) {
        db::TQuery q(nullptr);
        q.SetDatabase(&dataBase);
        q.SQL().SetText(sql);
        q.Open();
        return Column(q);
    }

    ui::ScriptedDriver user;
    ui::TApplication application;
    db::TDatabase dataBase{nullptr};
};

using Codes = std::vector<std::string>;

} // namespace lookuptest
